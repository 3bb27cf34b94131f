// Zoom de la vue temporelle sur le plus gros fichier permis (524288 trames stéréo 16 bits) :
// tracé des deux vues à tout le signal dans la vue (enveloppe min–max de chaque colonne, lue
// dans la pyramide), pas de défilement à plusieurs échelles, construction de la pyramide.
#include "app/programme.h"
#include "mainwindow/barre_defilement.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/pyramide_min_max.h"
#include "mainwindow/tsonagrix.h"
#include "state/etat_analyse.h"

#include "banc_grand_fichier.h"
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "plateforme_banc.h"
#include <benchmark/benchmark.h>
#include <functional>

namespace {

struct Banc {
    QTemporaryDir dossier;
    DialoguesBanc dialogues;
    std::unique_ptr<Programme> programme;

    Banc() {
        dialogues.chemin = EcrireFichier(dossier);
        programme = std::make_unique<Programme>(dialogues, dossier.path(), ReglagesRegionaux{});
        AttendreExposition(programme->sonagrix());
        programme->sonagrix().findChild<QAction*>(QStringLiteral("Ouvrir1"))->trigger();
    }
    TSonagrix& f() { return programme->sonagrix(); }
    // Zoom arrière jusqu'à k trames par colonne (k = 0 : tout le signal).
    void echelle(int32_t k) {
        f().findChild<QAction*>(QStringLiteral("UnPointParColonne1"))->trigger();
        if (k == 0) {
            f().findChild<QAction*>(QStringLiteral("ToutLeSignal1"))->trigger();
        }
        while (f().vueTemporelle().tramesParColonne() < k) {
            f().findChild<QAction*>(QStringLiteral("ZoomArriere1"))->trigger();
        }
    }
};

// Un tracé complet des deux vues, tout le signal dans la vue.
void TraceToutLeSignal(benchmark::State& etat, Banc& banc) {
    banc.echelle(0);
    for (auto _ : etat) {
        banc.f().vueTemporelle().TraceTemp();
    }
    etat.counters["k"] = banc.f().vueTemporelle().tramesParColonne();
}

// Un pas de défilement (une colonne) à k trames par colonne : une position de plus, un tracé.
void PasDeDefilement(benchmark::State& etat, Banc& banc) {
    banc.echelle(static_cast<int32_t>(etat.range(0)));
    BarreDefilement* barre = banc.f().signaux().ScrollBar1;
    barre->definirPosition(barre->maximum() / 2);
    bool avance = true;
    for (auto _ : etat) {
        barre->triggerAction(avance ? QAbstractSlider::SliderSingleStepAdd
                                    : QAbstractSlider::SliderSingleStepSub);
        avance = !avance;
    }
}

// La pyramide d'un canal, bâtie une fois par signal lu.
void ConstructionPyramide(benchmark::State& etat, Banc& banc) {
    const EtatAnalyse& e = banc.programme->etat();
    PyramideMinMax p;
    for (auto _ : etat) {
        p.construire(e.Canal1.data(), e.NbPoints);
        benchmark::DoNotOptimize(p);
    }
    etat.counters["octets"] = static_cast<double>(p.octets());
}

} // namespace

int main(int argc, char** argv) {
    return LancerMesuresFenetre<Banc>(argc, argv, [](Banc& banc) {
        benchmark::RegisterBenchmark("TraceToutLeSignal", TraceToutLeSignal, std::ref(banc))
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
        benchmark::RegisterBenchmark("PasDeDefilement", PasDeDefilement, std::ref(banc))
            ->Arg(1)
            ->Arg(8)
            ->Arg(64)
            ->Arg(512)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ConstructionPyramide", ConstructionPyramide, std::ref(banc))
            ->Unit(benchmark::kMillisecond);
    });
}
