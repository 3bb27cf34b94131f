// Coût de la jauge de la barre d'état sur une boucle de lecture complète (524288 trames),
// comparé à la seule fabrication des mêmes textes.
#include "mainwindow/barre_etat.h"
#include "mainwindow/progression.h"

#include "plateforme_banc.h"
#include <QApplication>
#include <QMainWindow>
#include <benchmark/benchmark.h>

namespace {
// 524288 is 2 to the power 19, so each j fits a float exactly and dividing by kTrames only changes
// the exponent: the fractions carry no rounding and the last one is exactly 1.
constexpr int kTrames = 524288;

void JaugeSurFenetre(benchmark::State& etat) {
    QMainWindow fenetre;
    auto* barre = new BarreEtat(&fenetre);
    // The window takes ownership of the status bar, so the bar goes with the stack window and
    // needs no delete.
    fenetre.setStatusBar(barre);
    fenetre.resize(782, 590);
    AttendreExposition(fenetre);
    for (auto _ : etat) {
        for (int j = 1; j <= kTrames; ++j) {
            barre->afficherProgression(QStringLiteral("lues :"), static_cast<float>(j) / kTrames);
        }
        barre->panneau(1, QString());
    }
}
BENCHMARK(JaugeSurFenetre)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void TextesSeuls(benchmark::State& etat) {
    for (auto _ : etat) {
        for (int j = 1; j <= kTrames; ++j) {
            QString texte =
                TexteProgression(QStringLiteral("lues :"), static_cast<float>(j) / kTrames);
            // Marks the text as used, so that the compiler cannot drop the work being timed.
            benchmark::DoNotOptimize(texte);
        }
    }
}
BENCHMARK(TextesSeuls)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
} // namespace

int main(int argc, char** argv) {
    PreparerPlateformeBanc();
    // Widgets need a living QApplication, and JaugeSurFenetre creates its window during
    // RunSpecifiedBenchmarks.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
