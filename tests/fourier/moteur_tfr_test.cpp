#include "banc_tfr.h"
#include "bruit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

std::vector<int32_t> PuissancesDeDeux() {
    std::vector<int32_t> tailles;
    for (int32_t N = 2; N <= 4096; N *= 2) {
        tailles.push_back(N);
    }
    return tailles;
}

} // namespace

TEST(MoteurTFR, ExempleDeQuatreEchantillons) {
    BancTFR banc;
    banc.Transformer({1, 2, 3, 4});

    const double re[] = {2.5, -0.5, -0.5, -0.5};
    const double im[] = {0, 0.5, 0, -0.5};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR((*banc.TravailRe)[k], re[k], 1e-8) << k;
        EXPECT_NEAR((*banc.TravailIm)[k], im[k], 1e-8) << k;
    }
    const float spectreRe[] = {-0.5f, 2.5f, -0.5f, -0.5f};
    const float spectreIm[] = {-0.5f, 0.0f, 0.5f, 0.0f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ((*banc.SpectreRe)[k], spectreRe[k]) << k;
        EXPECT_EQ((*banc.SpectreIm)[k], spectreIm[k]) << k;
    }
    EXPECT_EQ(banc.MaxModule, 2.5f);
    ASSERT_EQ(banc.Progressions.size(), 2u);
    EXPECT_EQ(banc.Progressions[0].second, -1.0f); // premier étage d'abord
    EXPECT_EQ(banc.Progressions[1].first, QStringLiteral("canal 1 réalisé : "));
    EXPECT_EQ(banc.Progressions[1].second, 1.0f);
    // Au-delà de N rien n'est écrit.
    EXPECT_EQ((*banc.TravailRe)[4], BancTFR::Temoin);
    EXPECT_EQ((*banc.SpectreRe)[4], BancTFR::Temoin);
}

TEST(MoteurTFR, IntervalleConstantDonneUneSeuleCase) {
    for (int32_t N : {4, 64, 4096}) {
        BancTFR banc;
        banc.Transformer(std::vector<int32_t>(static_cast<std::size_t>(N), -1234));
        const int32_t Z = (N - 1) / 2;
        for (int32_t k = 0; k < N; ++k) {
            const float attendu = k == Z ? -1234.0f : 0.0f;
            EXPECT_NEAR((*banc.SpectreRe)[k], attendu, 1e-4) << N << " " << k;
            EXPECT_NEAR((*banc.SpectreIm)[k], 0.0f, 1e-4) << N << " " << k;
        }
        EXPECT_NEAR(banc.MaxModule, 1234.0f, 1e-3);
    }
}

TEST(MoteurTFR, CosinusDonneDeuxCasesDeDemiAmplitude) {
    struct Cas {
        int32_t N;
        int32_t j;
    };
    const double A = 20000;
    for (const Cas cas : {Cas{8, 1}, Cas{64, 5}, Cas{256, 127}, Cas{4096, 300}}) {
        std::vector<int32_t> x(static_cast<std::size_t>(cas.N));
        for (int32_t n = 0; n < cas.N; ++n) {
            x[static_cast<std::size_t>(n)] =
                static_cast<int32_t>(std::lround(A * std::cos(2 * 3.14159265 * cas.j * n / cas.N)));
        }
        BancTFR banc;
        banc.Transformer(x);
        const int32_t Z = (cas.N - 1) / 2;
        for (int32_t k = 0; k < cas.N; ++k) {
            const double module = std::hypot((*banc.SpectreRe)[k], (*banc.SpectreIm)[k]);
            // L'arrondi des échantillons à l'entier ajoute au plus 0,5 à chaque case.
            const double attendu = (k == Z - cas.j || k == Z + cas.j) ? A / 2 : 0;
            EXPECT_NEAR(module, attendu, 0.5) << cas.N << " " << k;
        }
    }
}

// Référence O(N²) avec 3,14159265 pour π. L'indice k·n est réduit modulo N comme le sont
// les angles des papillons (tous dans [0, π)).
//
// Écart admissible : les angles des papillons et ceux de la référence portent la même
// erreur relative (3,14159265 − π)/π ≈ 1,1e-9 ; sur les log2 N ≤ 12 étages la phase d'un
// terme s'écarte donc de moins de 12 × 3,6e-9 ≈ 4,3e-8 rad entre les deux calculs. Chaque
// case étant une moyenne des x[n], l'écart absolu reste sous 4,3e-8 × max|x| ; les arrondis
// en double (1e-16 par étage) sont négligeables. La tolérance est donc relative à la plus
// grande amplitude du signal, pas à la case : 1e-7 × max|x|, avec une marge de 2.
TEST(MoteurTFR, ToutesLesLongueursContreUneTransformeeLente) {
    for (int32_t N : PuissancesDeDeux()) {
        const auto x = Bruit(N, static_cast<uint32_t>(N));
        BancTFR banc;
        banc.Transformer(x);

        std::vector<long double> cosinus(static_cast<std::size_t>(N));
        std::vector<long double> sinus(static_cast<std::size_t>(N));
        for (int32_t m = 0; m < N; ++m) {
            const long double angle = 2.0L * 3.14159265L * m / N;
            cosinus[static_cast<std::size_t>(m)] = std::cos(angle);
            sinus[static_cast<std::size_t>(m)] = std::sin(angle);
        }
        long double crete = 0;
        for (int32_t v : x) {
            crete = std::max(crete, std::abs(static_cast<long double>(v)));
        }
        const long double tolerance = 1e-7L * crete;
        const int32_t Z = (N - 1) / 2;
        long double plusGrandModule = 0;
        for (int32_t k = 0; k < N; ++k) {
            long double re = 0;
            long double im = 0;
            for (int32_t n = 0; n < N; ++n) {
                const auto m = static_cast<std::size_t>((static_cast<int64_t>(k) * n) % N);
                re += x[static_cast<std::size_t>(n)] * cosinus[m];
                im -= x[static_cast<std::size_t>(n)] * sinus[m];
            }
            re /= N;
            im /= N;
            plusGrandModule = std::max(plusGrandModule, std::hypot(re, im));
            ASSERT_NEAR((*banc.TravailRe)[k], re, tolerance) << N << " " << k;
            ASSERT_NEAR((*banc.TravailIm)[k], im, tolerance) << N << " " << k;
            // Rotation : la case k est rangée en simple à l'indice (k + Z) mod N.
            const auto indice = static_cast<std::size_t>((k + Z) % N);
            EXPECT_EQ((*banc.SpectreRe)[indice], static_cast<float>((*banc.TravailRe)[k]));
            EXPECT_EQ((*banc.SpectreIm)[indice], static_cast<float>((*banc.TravailIm)[k]));
        }
        EXPECT_NEAR(banc.MaxModule, plusGrandModule, 1e-6L * plusGrandModule) << N;
        if (N < 4096) {
            EXPECT_EQ((*banc.TravailRe)[static_cast<std::size_t>(N)], BancTFR::Temoin);
            EXPECT_EQ((*banc.SpectreIm)[static_cast<std::size_t>(N)], BancTFR::Temoin);
        }
    }
}

TEST(MoteurTFR, DeuxEchantillonsSansEtageBoucle) {
    BancTFR banc;
    banc.MaxModule = 999;
    banc.Transformer({7, -4});
    EXPECT_EQ((*banc.TravailRe)[0], 1.5);
    EXPECT_EQ((*banc.TravailRe)[1], 5.5);
    EXPECT_EQ((*banc.TravailIm)[0], 0.0);
    EXPECT_EQ((*banc.TravailIm)[1], 0.0);
    EXPECT_EQ((*banc.SpectreRe)[0], 1.5f); // IndiceZero = 0 : pas de rotation
    EXPECT_EQ((*banc.SpectreRe)[1], 5.5f);
    EXPECT_EQ(banc.MaxModule, 5.5f); // remis à zéro pour le canal 1, puis le plus grand module
    ASSERT_EQ(banc.Progressions.size(), 1u); // le premier étage seulement, aucune jauge
    EXPECT_EQ(banc.PremiersEtages, 1);

    // Canal 2 : le maximum du canal 1 n'est pas remis à zéro, seulement relevé.
    banc.MaxModule = 999;
    banc.Transformer({7, -4}, false);
    EXPECT_EQ(banc.MaxModule, 999.0f);
    banc.MaxModule = 1;
    banc.Transformer({7, -4}, false);
    EXPECT_EQ(banc.MaxModule, 5.5f);
}

TEST(MoteurTFR, UnSeulEchantillonEstSaPropreTransformee) {
    BancTFR banc;
    banc.MaxModule = 999;
    banc.Transformer({-7});
    EXPECT_EQ((*banc.TravailRe)[0], -7.0);
    EXPECT_EQ((*banc.TravailIm)[0], 0.0);
    EXPECT_EQ((*banc.SpectreRe)[0], -7.0f);
    EXPECT_EQ((*banc.SpectreIm)[0], 0.0f);
    EXPECT_EQ(banc.MaxModule, 7.0f);
    EXPECT_EQ((*banc.TravailRe)[1], BancTFR::Temoin);
    EXPECT_EQ((*banc.SpectreRe)[1], BancTFR::Temoin);
    EXPECT_EQ(banc.PremiersEtages, 1);
    EXPECT_EQ(banc.Progressions.size(), 1u);
    EXPECT_EQ(NombreEtages(1), 0);
}

TEST(MoteurTFR, NombreDEtagesBoucles) {
    for (int32_t N : PuissancesDeDeux()) {
        EXPECT_EQ(NombreEtages(N), static_cast<int>(std::log2(N)) - 1) << N;
    }
}

TEST(MoteurTFR, SuiteDesFractionsDeProgression) {
    BancTFR banc;
    banc.Transformer(Bruit(16, 1));
    // Étages o = 4, 2, 1 : f = ((t + 1)/o + s)/(S + 1), S = 3.
    const std::vector<float> attendu = {0.3125f, 0.375f, 0.4375f, 0.5f, 0.625f, 0.75f, 1.0f};
    ASSERT_EQ(banc.Progressions.size(), attendu.size() + 1);
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_EQ(banc.Progressions[i + 1].second, attendu[i]) << i;
    }

    BancTFR grand;
    grand.Transformer(Bruit(4096, 2));
    ASSERT_EQ(grand.Progressions.size(), 2048u); // premier étage + 2047 jauges
    EXPECT_EQ(grand.Progressions[1].second, static_cast<float>((4.0L / 4096 + 1) / 12));
    EXPECT_EQ(grand.Progressions.back().second, 1.0f);
    for (std::size_t i = 2; i < grand.Progressions.size(); ++i) {
        EXPECT_GT(grand.Progressions[i].second, grand.Progressions[i - 1].second) << i;
    }
}

TEST(MoteurTFR, ValeursExtremesSur32BitsSansDebordement) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    const int32_t N = 4096;

    BancTFR constant;
    constant.Transformer(std::vector<int32_t>(N, Max));
    EXPECT_EQ((*constant.TravailRe)[0], 2147483647.0); // angles nuls : calcul exact
    EXPECT_EQ(constant.MaxModule, static_cast<float>(Max));

    std::vector<int32_t> alterne(N);
    for (int32_t n = 0; n < N; ++n) {
        alterne[static_cast<std::size_t>(n)] = n % 2 == 0 ? Max : Min;
    }
    BancTFR banc;
    banc.Transformer(alterne);
    // Moyenne (Max + Min)/2 = −0,5 ; à la moitié de la fréquence d'échantillonnage (Max − Min)/2.
    EXPECT_NEAR((*banc.TravailRe)[0], -0.5, 1e-6);
    EXPECT_NEAR((*banc.TravailRe)[N / 2], 2147483647.5, 1e-3);
    EXPECT_NEAR((*banc.TravailIm)[N / 2], 0.0, 1e-3);
    EXPECT_NEAR(banc.MaxModule, 2147483647.5f, 256.0f);
    for (int32_t k = 1; k < N; ++k) {
        if (k != N / 2) {
            ASSERT_LT(std::hypot((*banc.TravailRe)[k], (*banc.TravailIm)[k]), 1e-3) << k;
        }
    }
}
