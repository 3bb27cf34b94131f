// Coût d'une fenêtre d'analyse : la transformée de deux canaux de 4096 échantillons avec le
// calcul des poids et le premier étage pondéré (comme le bouton), face à la même sans
// fenêtre (rectangulaire : premier étage sur les entiers).
#include "fourier/fenetre_analyse.h"
#include "fourier/moteur_tfr.h"

#include "fourier/bruit.h"
#include "minimum_repetitions.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int N = 4096;

std::vector<int32_t> Signal(uint32_t graine) {
    return Bruit(N, graine);
}

// Argument : rang de la fenêtre dans FenetresAnalyse (0 : rectangulaire, sans poids).
void BM_DeuxCanauxAvecFenetre(benchmark::State& etat) {
    const FenetreAnalyse fenetre = FenetresAnalyse[static_cast<std::size_t>(etat.range(0))];
    const auto canal1 = Signal(1);
    const auto canal2 = Signal(2);
    auto travailRe = std::make_unique<TableauTravail>();
    auto travailIm = std::make_unique<TableauTravail>();
    auto spectres = std::make_unique<std::array<TableauSpectre, 4>>();
    auto espace = std::make_unique<EspaceTFR>();
    float maxModule = 0;
    CanalTFR canal;
    canal.N = N;
    canal.IndiceZero = (N - 1) / 2;
    canal.TravailRe = travailRe.get();
    canal.TravailIm = travailIm.get();
    canal.MaxModule = &maxModule;
    std::vector<double> poids;
    for (auto _ : etat) {
        canal.Poids = nullptr;
        if (fenetre != FenetreAnalyse::Rectangulaire) {
            poids.resize(N);
            PoidsFenetre(fenetre, N, poids.data());
            canal.Poids = poids.data();
        }
        canal.echantillons = canal1.data();
        canal.SpectreRe = &(*spectres)[0];
        canal.SpectreIm = &(*spectres)[1];
        canal.RemiseAZeroMax = true;
        TransformerCanal(canal, *espace);
        canal.echantillons = canal2.data();
        canal.SpectreRe = &(*spectres)[2];
        canal.SpectreIm = &(*spectres)[3];
        canal.RemiseAZeroMax = false;
        TransformerCanal(canal, *espace);
        benchmark::DoNotOptimize(spectres->data());
    }
    etat.SetLabel(NomFenetre(fenetre));
}
BENCHMARK(BM_DeuxCanauxAvecFenetre)
    ->DenseRange(0, static_cast<int>(FenetresAnalyse.size()) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Minimum);

} // namespace

BENCHMARK_MAIN();
