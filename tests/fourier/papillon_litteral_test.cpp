/*
 * Checks the transform engine bit for bit against a plain witness that recomputes each angle
 * inside each butterfly. Both receive the same pseudo-random samples and the same starting
 * maximum. Their work buffers, centred spectra and running maximum are then compared as raw bytes.
 * A tolerance would hide a change in rounding, so the order and precision of the witness's
 * operations are part of what is being tested.
 */
#include "banc_tfr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Le calcul tel qu'il s'énonce : angle, cosinus et sinus refaits à chaque papillon,
// maximum relevé pendant la recopie. Sert de témoin au moteur, qui ne calcule les
// angles qu'une fois par étage.
struct TransformeeLitterale {
    std::vector<double> TravailRe = std::vector<double>(4097);
    std::vector<double> TravailIm = std::vector<double>(4097);
    std::vector<double> SortieRe = std::vector<double>(4097);
    std::vector<double> SortieIm = std::vector<double>(4097);
    std::vector<float> SpectreRe = std::vector<float>(4097);
    std::vector<float> SpectreIm = std::vector<float>(4097);

    // Expects a power of two from 2 to 4096 as the length. Each pass writes to the Sortie arrays
    // and copies back, which leaves the bins in natural order without a bit-reversal step. The
    // first loop and each of the S stages halve the values, so the total scaling is 1/N: for N =
    // 8, S = 2 and the factor is 1/2 · 1/4 = 1/8.
    void Canal(const std::vector<int32_t>& x, float& maxModule, bool canal1) {
        const int N = static_cast<int>(x.size());
        const int H = N / 2;
        // Rounded rather than truncated, because the quotient of two logarithms can fall just
        // under the whole number.
        const int S =
            static_cast<int>(std::llrint(std::log(static_cast<long double>(H)) / std::log(2.0L)));
        for (int d = 0; d < H; ++d) {
            // Widened to 64 bits first, since the sum or difference of two int32_t values can
            // overflow.
            TravailRe[d] = static_cast<double>(static_cast<int64_t>(x[d]) + x[d + H]) / 2;
            TravailIm[d] = 0;
            TravailRe[d + H] = static_cast<double>(static_cast<int64_t>(x[d]) - x[d + H]) / 2;
            TravailIm[d + H] = 0;
        }
        int e = 1;
        for (int s = 1; s <= S; ++s) {
            e = 2 * e;
            // e · o stays equal to H, so the two outputs of a butterfly always lie H apart. For N
            // = 8 the stages use e = 2, o = 2, then e = 4, o = 1.
            const int o = H / e;
            const int g = 2 * o;
            for (int t = 0; t < o; ++t) {
                for (int v = 0; v < e; ++v) {
                    const long double theta = v * 3.14159265L / e;
                    const int p = t + v * g;
                    const int q = p + o;
                    // The long double cosine keeps the whole expression in extended precision,
                    // with a single rounding to double on storage. Splitting it into double
                    // temporaries could change the last bits.
                    SortieRe[t + v * o] =
                        static_cast<double>((TravailRe[p] + std::cos(theta) * TravailRe[q] +
                                             std::sin(theta) * TravailIm[q]) *
                                            0.5L);
                    SortieIm[t + v * o] =
                        static_cast<double>((TravailIm[p] + std::cos(theta) * TravailIm[q] -
                                             std::sin(theta) * TravailRe[q]) *
                                            0.5L);
                    SortieRe[t + (v + e) * o] =
                        static_cast<double>((TravailRe[p] - std::cos(theta) * TravailRe[q] -
                                             std::sin(theta) * TravailIm[q]) *
                                            0.5L);
                    SortieIm[t + (v + e) * o] =
                        static_cast<double>((TravailIm[p] - std::cos(theta) * TravailIm[q] +
                                             std::sin(theta) * TravailRe[q]) *
                                            0.5L);
                }
            }
            // Channel 1 restarts the maximum at each stage, so only the last stage counts. Channel
            // 2 never resets it and keeps raising the value it was given.
            if (canal1) {
                maxModule = 0;
            }
            for (int i = 0; i < N; ++i) {
                TravailRe[i] = SortieRe[i];
                TravailIm[i] = SortieIm[i];
                const double module =
                    std::sqrt(TravailRe[i] * TravailRe[i] + TravailIm[i] * TravailIm[i]);
                if (module > maxModule) {
                    maxModule = static_cast<float>(module);
                }
            }
        }
        // Rotates the spectrum so that bin 0 lands at index Z. For N = 8, Z = 3: bins 0 to 4 go to
        // indices 3 to 7, and bins 5 to 7 go to indices 0 to 2.
        const int Z = (N - 1) / 2;
        for (int m = 0; m < N - Z; ++m) {
            SpectreRe[Z + m] = static_cast<float>(TravailRe[m]);
            SpectreIm[Z + m] = static_cast<float>(TravailIm[m]);
        }
        for (int m = 0; m < Z; ++m) {
            SpectreRe[m] = static_cast<float>(TravailRe[N - Z + m]);
            SpectreIm[m] = static_cast<float>(TravailIm[N - Z + m]);
        }
    }
};

// Stricter than ==: 0.0 and -0.0 count as different. Only the first N elements are compared, and
// both containers must hold the same element type.
template <typename A, typename B> bool MemesBits(const A& a, const B& b, int N) {
    return std::memcmp(a.data(), b.data(), sizeof(a[0]) * static_cast<std::size_t>(N)) == 0;
}

} // namespace

// Angles lus dans la table : mêmes bits qu'un calcul par papillon, sur toutes les longueurs
// et sur les deux canaux (maximum courant compris), avec un rappel de progression (ordre de
// la fenêtre) comme sans (ordre du lot, v à l'extérieur).
TEST(MoteurTFR, IdentiqueAuBitPresAuCalculParPapillon) {
    for (const bool avecRappel : {true, false}) {
        SCOPED_TRACE(avecRappel ? "avec rappel de progression" : "sans rappel");
        for (int N = 2; N <= 4096; N *= 2) {
            for (int canal = 1; canal <= 2; ++canal) {
                std::vector<int32_t> x(static_cast<std::size_t>(N));
                uint32_t graine = static_cast<uint32_t>(N * canal);
                for (auto& v : x) {
                    // The unsigned arithmetic wraps modulo 2^32, which makes the sequence
                    // reproducible. Dividing the signed result by 256 keeps the samples within the
                    // signed 24-bit range.
                    graine = graine * 22695477u + 1u;
                    v = static_cast<int32_t>(graine) / 256;
                }
                BancTFR banc;
                // A non-zero start shows whether the maximum is reset for channel 1 and carried
                // over for channel 2. The witness starts from the same 3.0.
                banc.MaxModule = 3.0f;
                CanalTFR c = banc.Canal(x.data(), N, canal == 1);
                if (!avecRappel) {
                    c.Progression = nullptr;
                }
                TransformerCanal(c, *banc.Espace);
                EXPECT_EQ(banc.PremiersEtages, 1);
                // With N = 2, S is 0 and no looped stage runs, so more than one progress call is
                // expected only for longer signals with a callback.
                EXPECT_EQ(banc.Progressions.size() > 1, avecRappel && N > 2) << N;

                TransformeeLitterale temoin;
                float maxTemoin = 3.0f;
                temoin.Canal(x, maxTemoin, canal == 1);

                EXPECT_TRUE(MemesBits(*banc.TravailRe, temoin.TravailRe, N)) << N;
                EXPECT_TRUE(MemesBits(*banc.TravailIm, temoin.TravailIm, N)) << N;
                EXPECT_TRUE(MemesBits(*banc.SpectreRe, temoin.SpectreRe, N)) << N;
                EXPECT_TRUE(MemesBits(*banc.SpectreIm, temoin.SpectreIm, N)) << N;
                if (N > 2) { // sans étage bouclé, le maximum est une décision du moteur
                    EXPECT_EQ(std::memcmp(&banc.MaxModule, &maxTemoin, sizeof(float)), 0) << N;
                }
            }
        }
    }
}
