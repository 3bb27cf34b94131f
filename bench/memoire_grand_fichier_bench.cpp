// Mémoire du parcours complet sur le plus gros fichier permis (524288 trames stéréo
// 16 bits) : ouverture, transformée de 4096 points, CSV, exportation, peinture et
// enregistrement de l'image, par la vraie fenêtre. Les compteurs donnent la taille
// résidente avant le premier tour, après le dernier, et la plus grande vue (VmHWM).
#include "app/programme.h"
#include "mainwindow/groupe_fourier.h"
#include "mainwindow/tsonagrix.h"
#include "results/tgraph_resultat.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"

#include "banc_grand_fichier.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "plateforme_banc.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

// Une ligne de /proc/self/status (VmRSS, VmHWM), en Mo.
double LigneStatus(const char* nom) {
    double ko = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char ligne[256];
        const std::size_t n = std::strlen(nom);
        while (std::fgets(ligne, sizeof ligne, f)) {
            if (std::strncmp(ligne, nom, n) == 0 && ligne[n] == ':') {
                ko = std::atof(ligne + n + 1);
            }
        }
        std::fclose(f);
    }
    return ko / 1024.0;
}

void ParcoursCompletGrandFichier(benchmark::State& etat) {
    QTemporaryDir dossier;
    DialoguesBanc dialogues;
    dialogues.reponseQuestion = true;
    dialogues.chemin = EcrireFichier(dossier);
    Programme programme(dialogues, dossier.path(), ReglagesRegionaux{});
    TSonagrix& fenetre = programme.sonagrix();
    AttendreExposition(fenetre);
    const double avant = LigneStatus("VmRSS");
    auto menu = [](QWidget& w, const char* nom) {
        w.findChild<QAction*>(QString::fromLatin1(nom))->trigger();
    };
    for (auto _ : etat) {
        menu(fenetre, "Ouvrir1");
        fenetre.fourier().LanceTFR->click();
        menu(fenetre, "Enregistrer2");
        menu(fenetre, "ExporterBMP");
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
        menu(programme.graphResultat(), "Enregistrer1");
        menu(programme.graphResultat(), "Fermer1");
    }
    if (programme.etat().NbPoints != kTrames || programme.etat().LongAna != 4096) {
        etat.SkipWithError("signal non chargé en entier");
    }
    etat.counters["residente_avant_Mo"] = avant;
    etat.counters["residente_apres_Mo"] = LigneStatus("VmRSS");
    etat.counters["pic_residente_Mo"] = LigneStatus("VmHWM");
}

} // namespace

BENCHMARK(ParcoursCompletGrandFichier)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    PreparerPlateformeBanc();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
