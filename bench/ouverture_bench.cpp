// Commande d'ouverture complète sur un fichier stéréo 16 bits de 524288 trames, par la vraie
// fenêtre (boîte de fichier répondue par une doublure), contre une boucle nue qui lit et
// décode le même fichier dans les mêmes tampons ; puis un retracé de la vue temporelle
// (un pas de défilement) sur ce signal.
#include "app/programme.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/tsonagrix.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"

#include "banc_grand_fichier.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "plateforme_banc.h"
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

struct Banc {
    QTemporaryDir dossier;
    DialoguesBanc dialogues;
    std::unique_ptr<Programme> programme;
    QAction* ouvrir = nullptr;

    Banc() {
        dialogues.chemin = EcrireFichier(dossier);
        programme = std::make_unique<Programme>(dialogues, dossier.path(), ReglagesRegionaux{});
        AttendreExposition(programme->sonagrix());
        ouvrir = programme->sonagrix().findChild<QAction*>(QStringLiteral("Ouvrir1"));
    }
};

void OuvertureParLaFenetre(benchmark::State& etat, Banc& banc) {
    for (auto _ : etat) {
        banc.ouvrir->trigger();
    }
    if (!banc.programme->etat().SignalValide || banc.programme->etat().NbPoints != kTrames) {
        etat.SkipWithError("signal non chargé");
    }
}
// Lecture et décodage seuls, par tampon de 64 Kio, dans les tampons de l'état.
void BoucleNue(benchmark::State& etat, Banc& banc) {
    EtatAnalyse& e = banc.programme->etat();
    const QByteArray nom = QFile::encodeName(banc.dialogues.chemin);
    std::vector<uint8_t> tampon(64 * 1024);
    for (auto _ : etat) {
        const int fd = ::open(nom.constData(), O_RDONLY);
        long position = 0;
        int32_t trame = 1;
        int voie = 0;
        int octetBas = -1;
        ssize_t lus;
        while ((lus = ::read(fd, tampon.data(), tampon.size())) > 0) {
            for (ssize_t i = 0; i < lus; ++i, ++position) {
                if (position < 44) {
                    continue;
                }
                if (octetBas < 0) {
                    octetBas = tampon[static_cast<size_t>(i)];
                    continue;
                }
                const int32_t v = octetBas + 256 * tampon[static_cast<size_t>(i)];
                const int32_t s = v >= 32768 ? v - 65536 : v;
                octetBas = -1;
                (voie == 0 ? e.Canal1 : e.Canal2)[static_cast<size_t>(trame)] = s;
                if (voie == 1) {
                    ++trame;
                }
                voie ^= 1;
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(e.Canal2[kTrames]);
    }
}
// Un pas de défilement : une position de plus, un tracé des deux vues.
void RetraceParDefilement(benchmark::State& etat, Banc& banc) {
    if (!banc.programme->etat().SignalValide) {
        banc.ouvrir->trigger();
    }
    BarreDefilement* barre = banc.programme->sonagrix().signaux().ScrollBar1;
    barre->definirPosition(1000);
    bool avance = true;
    for (auto _ : etat) {
        barre->triggerAction(avance ? QAbstractSlider::SliderSingleStepAdd
                                    : QAbstractSlider::SliderSingleStepSub);
        avance = !avance;
    }
}
} // namespace

int main(int argc, char** argv) {
    return LancerMesuresFenetre<Banc>(argc, argv, [](Banc& banc) {
        for (const auto& [nom, mesure] :
             {std::pair{"OuvertureParLaFenetre", &OuvertureParLaFenetre},
              std::pair{"BoucleNue", &BoucleNue},
              std::pair{"RetraceParDefilement", &RetraceParDefilement}}) {
            benchmark::RegisterBenchmark(nom, mesure, std::ref(banc))
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(5);
        }
    });
}
