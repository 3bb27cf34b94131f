// Moteur de transformée sur deux canaux de 4096 échantillons, face à une FFT de
// comparaison en double dont les sinus viennent d'une table calculée d'avance.
#include "fourier/moteur_tfr.h"

#include "fourier/bruit.h"
#include "minimum_repetitions.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace {

// Must stay a power of two: both FFT classes halve it bit by bit and double the block size until
// they reach it.
constexpr int N = 4096;

std::vector<int32_t> Signal(uint32_t graine) {
    return Bruit(N, graine);
}

// FFT itérative radix-2 en place : permutation bit à bit puis log2 N étages,
// facteurs de rotation lus dans la table e^(−2πik/N), k < N/2, en double.
class FFTTable {
public:
    // N/2 factors are enough: the index k * pas stays below moitie * N / (2 * moitie), which is
    // N/2. The sine is stored negated, so the butterflies apply the forward transform without a
    // sign change.
    FFTTable() : cos_(N / 2), sin_(N / 2), re_(N), im_(N) {
        for (int k = 0; k < N / 2; ++k) {
            const double angle = 2 * 3.14159265 * k / N;
            cos_[static_cast<std::size_t>(k)] = std::cos(angle);
            sin_[static_cast<std::size_t>(k)] = -std::sin(angle);
        }
    }

    // Rewrites both work vectors in full, so calls can follow one another on the same object, each
    // replacing the previous result. x must hold at least N samples.
    void Transformer(const std::vector<int32_t>& x) {
        for (int i = 0, j = 0; i < N; ++i) {
            re_[static_cast<std::size_t>(j)] = x[static_cast<std::size_t>(i)];
            im_[static_cast<std::size_t>(j)] = 0;
            // Adds one to j with the bits in mirror order: the carry starts at the top bit and
            // moves down. For i = 0, 1, 2, 3, j is 0, 2048, 1024, 3072. After the last sample all
            // bits are cleared, bit reaches 0 and the loop ends.
            int bit = N >> 1;
            for (; j & bit; bit >>= 1) {
                j ^= bit;
            }
            j ^= bit;
        }
        for (int moitie = 1; moitie < N; moitie *= 2) {
            // Step through the factor table for this stage. With moitie = 1 it is 2048 and only
            // factor 0 is used; with moitie = 2048, the twelfth and last stage, it is 1 and the
            // whole table is read.
            const int pas = N / (2 * moitie);
            for (int debut = 0; debut < N; debut += 2 * moitie) {
                for (int k = 0; k < moitie; ++k) {
                    const auto a = static_cast<std::size_t>(debut + k);
                    const auto b = a + static_cast<std::size_t>(moitie);
                    const double wr = cos_[static_cast<std::size_t>(k * pas)];
                    const double wi = sin_[static_cast<std::size_t>(k * pas)];
                    // Both parts of the product are computed before any write, since each needs
                    // the old re_[b] and im_[b]. The b entries are then written before the a
                    // entries, because they need a unchanged.
                    const double pr = re_[b] * wr - im_[b] * wi;
                    const double pi = re_[b] * wi + im_[b] * wr;
                    re_[b] = re_[a] - pr;
                    im_[b] = im_[a] - pi;
                    re_[a] += pr;
                    im_[a] += pi;
                }
            }
        }
        for (int i = 0; i < N; ++i) {
            // Scales by 1/N, so a constant signal of 1 gives 1 in bin 0 and not 4096.
            re_[static_cast<std::size_t>(i)] /= N;
            im_[static_cast<std::size_t>(i)] /= N;
        }
    }

    const double* Re() const { return re_.data(); }

private:
    std::vector<double> cos_;
    std::vector<double> sin_;
    std::vector<double> re_;
    std::vector<double> im_;
};

// La même FFT écrite avec std::complex<double>, forme idiomatique mais plus lente
// (le produit complexe traite les infinis et les NaN).
class FFTTableComplexe {
public:
    FFTTableComplexe() : table_(N / 2), donnees_(N) {
        for (int k = 0; k < N / 2; ++k) {
            // The negative angle gives the same factor as the cosine and negated sine pair of
            // FFTTable, with the same rounded value of pi.
            table_[static_cast<std::size_t>(k)] = std::polar(1.0, -2 * 3.14159265 * k / N);
        }
    }

    void Transformer(const std::vector<int32_t>& x) {
        for (int i = 0, j = 0; i < N; ++i) {
            donnees_[static_cast<std::size_t>(j)] = x[static_cast<std::size_t>(i)];
            int bit = N >> 1;
            for (; j & bit; bit >>= 1) {
                j ^= bit;
            }
            j ^= bit;
        }
        for (int moitie = 1; moitie < N; moitie *= 2) {
            const int pas = N / (2 * moitie);
            for (int debut = 0; debut < N; debut += 2 * moitie) {
                for (int k = 0; k < moitie; ++k) {
                    auto& a = donnees_[static_cast<std::size_t>(debut + k)];
                    auto& b = donnees_[static_cast<std::size_t>(debut + k + moitie)];
                    // Held by value because b is overwritten on the next line and the product is
                    // needed again for a.
                    const auto produit = b * table_[static_cast<std::size_t>(k * pas)];
                    b = a - produit;
                    a += produit;
                }
            }
        }
        for (auto& z : donnees_) {
            z /= static_cast<double>(N);
        }
    }

    const std::complex<double>* Donnees() const { return donnees_.data(); }

private:
    std::vector<std::complex<double>> table_;
    std::vector<std::complex<double>> donnees_;
};

// Argument 1 : avec le rappel de progression de la fenêtre ; 0 : sans rappel, comme le lot.
void BM_MoteurDeuxCanaux(benchmark::State& etat) {
    const auto canal1 = Signal(1);
    const auto canal2 = Signal(2);
    // Buffers are allocated once and reused by both channels in every iteration, so allocation
    // stays out of the timing.
    auto travailRe = std::make_unique<TableauTravail>();
    auto travailIm = std::make_unique<TableauTravail>();
    auto spectres = std::make_unique<std::array<TableauSpectre, 4>>();
    auto espace = std::make_unique<EspaceTFR>();
    float maxModule = 0;
    float derniere = 0;
    CanalTFR canal;
    canal.N = N;
    canal.IndiceZero = (N - 1) / 2;
    canal.TravailRe = travailRe.get();
    canal.TravailIm = travailIm.get();
    canal.MaxModule = &maxModule;
    if (etat.range(0) != 0) {
        // The callback holds a reference to derniere, which is declared before canal and so
        // outlives it. With argument 0, Progression is left unset.
        canal.Progression = [&](const QString&, float f) { derniere = f; };
    }
    for (auto _ : etat) {
        canal.echantillons = canal1.data();
        // Entries 0 and 1 receive the first channel and entries 2 and 3 the second, so neither
        // call overwrites the other's spectrum.
        canal.SpectreRe = &(*spectres)[0];
        canal.SpectreIm = &(*spectres)[1];
        // Has to be raised again in each iteration, because the second channel lowers it. Both
        // calls share maxModule through the pointer in canal.
        canal.RemiseAZeroMax = true;
        TransformerCanal(canal, *espace);
        canal.echantillons = canal2.data();
        canal.SpectreRe = &(*spectres)[2];
        canal.SpectreIm = &(*spectres)[3];
        canal.RemiseAZeroMax = false;
        TransformerCanal(canal, *espace);
        benchmark::DoNotOptimize(spectres->data());
        benchmark::DoNotOptimize(derniere);
    }
}
// The extra statistic is computed over repetitions, so it appears only when the run asks for more
// than one.
BENCHMARK(BM_MoteurDeuxCanaux)
    ->ArgName("rappel")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Minimum);

void BM_FFTTableDeuxCanaux(benchmark::State& etat) {
    const auto canal1 = Signal(1);
    const auto canal2 = Signal(2);
    FFTTable fft;
    for (auto _ : etat) {
        fft.Transformer(canal1);
        // Handing over the pointer makes the buffer visible outside, so the first transform cannot
        // be discarded although the second overwrites the same vectors.
        benchmark::DoNotOptimize(fft.Re());
        fft.Transformer(canal2);
        benchmark::DoNotOptimize(fft.Re());
    }
}
BENCHMARK(BM_FFTTableDeuxCanaux)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);

void BM_FFTTableComplexeDeuxCanaux(benchmark::State& etat) {
    const auto canal1 = Signal(1);
    const auto canal2 = Signal(2);
    FFTTableComplexe fft;
    for (auto _ : etat) {
        fft.Transformer(canal1);
        benchmark::DoNotOptimize(fft.Donnees());
        fft.Transformer(canal2);
        benchmark::DoNotOptimize(fft.Donnees());
    }
}
BENCHMARK(BM_FFTTableComplexeDeuxCanaux)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Minimum);

} // namespace

BENCHMARK_MAIN();
