// Le bouton « Lancer la transformation de Fourier » dans la vraie fenêtre (offscreen, ou
// xcb sous xvfb-run) sur un signal stéréo de 4096 points, jauge, journal et quatre vues compris,
// face à l'arithmétique seule des deux canaux.
#include "app/programme.h"
#include "fourier/moteur_tfr.h"
#include "mainwindow/tsonagrix.h"
#include "results/tgraph_resultat.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"

#include "minimum_repetitions.h"
#include "plateforme_banc.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int N = 4096;

// Aucune boîte ne doit s'ouvrir pendant la mesure : elles sont comptées, jamais montrées.
class DialoguesMuets : public Dialogues {
public:
    // Read after the timed loops: anything but zero turns the measurement into an error, since a
    // box would mean the normal path was not followed.
    int boites = 0;
    void avertissement(const QString&) override { ++boites; }
    void erreur(const QString&) override { ++boites; }
    bool question(const QString&) override {
        ++boites;
        return false;
    }
    std::optional<QString> ouvrirFichier(const ParametresDialogueFichier&) override {
        return std::nullopt;
    }
    std::optional<QString> enregistrerFichier(const ParametresDialogueFichier&) override {
        return std::nullopt;
    }
};

// Deterministic pseudo-random sample in -32768..32767. The unsigned product wraps modulo 2^32 by
// design, and the shift mixes high bits into the low 16 that are kept. Channel 1, frame 1 gives
// 35753 - 32768 = 2985.
int32_t Echantillon(int canal, int32_t trame) {
    uint32_t x = static_cast<uint32_t>(trame) * 2654435761u + static_cast<uint32_t>(canal) * 97u;
    x ^= x >> 13;
    return static_cast<int32_t>(x % 65536u) - 32768;
}

// Signal stéréo de 8192 trames, intervalle de 4096 points au premier point.
void ChargerStereo(EtatAnalyse& etat) {
    // Fills the state directly, without reading a file, so the benchmarks depend on no disk access
    // for their signal.
    etat.SignalValide = true;
    etat.NbVoies = 2;
    etat.NbPoints = 2 * N;
    etat.FreqEchant = 44100;
    // Samples are stored from index 1, so the last frame sits at index 8192 and index 0 is left
    // alone.
    for (int32_t j = 1; j <= etat.NbPoints; ++j) {
        etat.Canal1[static_cast<std::size_t>(j)] = Echantillon(1, j);
        etat.Canal2[static_cast<std::size_t>(j)] = Echantillon(2, j);
    }
    // 12 goes with N, as 2^12 = 4096. Changing N alone would leave the interval at its old length
    // while BM_ArithmetiqueDesDeuxCanaux transformed another.
    etat.ExpoMax = 12;
    etat.definirIntervalle(1, 12);
}

void BM_LanceTFRDansLaFenetre(benchmark::State& etat) {
    // Declaration order matters: programme is destroyed first, while the dialogues and the folder
    // it was given still exist.
    QTemporaryDir dossier;
    DialoguesMuets dialogues;
    Programme programme(dialogues, dossier.path(), ReglagesRegionaux{});
    AttendreExposition(programme.sonagrix());
    ChargerStereo(programme.etat());
    QPushButton& bouton = *programme.sonagrix().fourier().LanceTFR;
    for (auto _ : etat) {
        // click() runs the connected slots before returning, so the whole reaction falls inside
        // the timed iteration. On a disabled button it would do nothing.
        bouton.click();
    }
    if (dialogues.boites != 0 || programme.etat().TransformeeSauvee) {
        etat.SkipWithError("la transformée n'a pas tourné normalement");
    }
}
BENCHMARK(BM_LanceTFRDansLaFenetre)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Minimum);

void BM_ArithmetiqueDesDeuxCanaux(benchmark::State& etat) {
    auto analyse = std::make_unique<EtatAnalyse>();
    ChargerStereo(*analyse);
    auto espace = std::make_unique<EspaceTFR>();
    CanalTFR canal;
    canal.N = N;
    // Must be read after ChargerStereo, which sets the interval.
    canal.IndiceZero = analyse->IndiceZero;
    canal.TravailRe = &analyse->TravailRe;
    canal.TravailIm = &analyse->TravailIm;
    canal.MaxModule = &analyse->MaxModule;
    for (auto _ : etat) {
        // Points at the first real sample, since index 0 holds none.
        canal.echantillons = &analyse->Canal1[1];
        canal.SpectreRe = &analyse->Spectre1Re;
        canal.SpectreIm = &analyse->Spectre1Im;
        canal.RemiseAZeroMax = true;
        TransformerCanal(canal, *espace);
        canal.echantillons = &analyse->Canal2[1];
        canal.SpectreRe = &analyse->Spectre2Re;
        canal.SpectreIm = &analyse->Spectre2Im;
        // Both channels share the same MaxModule; the flag is raised for the first only, so that
        // the second does not ask for a reset between the two.
        canal.RemiseAZeroMax = false;
        TransformerCanal(canal, *espace);
        benchmark::DoNotOptimize(analyse->Spectre2Re.data());
    }
}
BENCHMARK(BM_ArithmetiqueDesDeuxCanaux)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Minimum);

// Une peinture de la fenêtre « Résultats graphiques » montrée, à N = 4096 : l'image
// refaite, copiée à l'écran et envoyée au serveur.
void BM_PeintureFenetreResultats(benchmark::State& etat) {
    QTemporaryDir dossier;
    DialoguesMuets dialogues;
    Programme programme(dialogues, dossier.path(), ReglagesRegionaux{});
    AttendreExposition(programme.sonagrix());
    ChargerStereo(programme.etat());
    // One transform before the loop gives the results window something to draw; its cost is not
    // timed.
    programme.sonagrix().fourier().LanceTFR->click();
    TGraphResultat& resultats = programme.graphResultat();
    AttendreExposition(resultats);
    QWidget* boite = resultats.boiteDessin();
    for (auto _ : etat) {
        // repaint() paints at once, whereas update() would only queue a request and several could
        // merge into one.
        boite->repaint();
    }
    // An image narrower than 4096 pixels invalidates the measurement, as the timed paintings would
    // have covered less than intended.
    if (dialogues.boites != 0 || programme.etat().ImageResultat.width() < N) {
        etat.SkipWithError("la fenêtre des résultats n'a pas peint l'image entière");
    }
}
BENCHMARK(BM_PeintureFenetreResultats)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Minimum);

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which reads the platform variable while it is being constructed.
    PreparerPlateformeBanc();
    QApplication application(argc, argv);
    // Qt has already removed the arguments it recognises from argc and argv, leaving the rest to
    // the benchmark library.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
