// Sonagramme du plus gros fichier permis (524288 trames stéréo 16 bits, 44100 Hz), N = 1024,
// H = 256 : le processus sonagrix-lot entier qui écrit le PNG, face à
// « sox FICHIER -n spectrogram -x 2045 -Y 513 -o out.png » sur le même fichier, dans la même
// exécution ; puis ses étapes (calcul sur tous les cœurs, dessin, dont le fond et les niveaux,
// codage PNG) ; puis, dans la
// vraie fenêtre, de la commande « &Sonagramme » à l'image finie à l'écran.
#include "app/programme.h"
#include "fenetre_sonagramme/tsonagramme.h"
#include "fenetre_sonagramme/vue_sonagramme.h"
#include "mainwindow/tsonagrix.h"
#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/image_sonagramme.h"
#include "sonagramme/niveaux_sonagramme.h"
#include "sonagramme/rendu_sonagramme.h"
#include "state/etat_analyse.h"

#include "banc_grand_fichier.h"
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "plateforme_banc.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int N = 1024;
constexpr int H = 256;

struct Banc {
    QTemporaryDir dossier;
    QString signal = EcrireFichier(dossier);
    DialoguesBanc dialogues;
    std::vector<int32_t> canaux[2];
    SignalSonagramme vu;
    Sonagramme sonagramme;

    Banc() {
        // Mêmes échantillons que le fichier, relus tels que le lecteur les range.
        for (auto& c : canaux) {
            c.assign(kTrames + 1, 0);
        }
        for (int j = 1; j <= kTrames; ++j) {
            canaux[0][static_cast<std::size_t>(j)] =
                static_cast<int16_t>((int64_t{j} * 7919) % 60000 - 30000);
            canaux[1][static_cast<std::size_t>(j)] =
                static_cast<int16_t>((int64_t{j} * 104729) % 50000 - 25000);
        }
        vu = {{canaux[0].data(), canaux[1].data()}, 2, kTrames, 44100, 16};
        CalculerSonagramme(vu, {N, H, 90, FenetreAnalyse::Hann}, sonagramme);
    }
};

void Processus(benchmark::State& etat, const QString& programme, const QStringList& arguments) {
    for (auto _ : etat) {
        QProcess p;
        p.start(programme, arguments);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            etat.SkipWithError(qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
            return;
        }
    }
}

void LotEntier(benchmark::State& etat, Banc& banc) {
    Processus(etat, QStringLiteral(SONAGRIX_LOT),
              {QStringLiteral("--sonagramme"), banc.dossier.filePath(QStringLiteral("lot.png")),
               QStringLiteral("--taille"), QString::number(N), QStringLiteral("--pas"),
               QString::number(H), QStringLiteral("--ecraser"), banc.signal});
}

void SoxSpectrogram(benchmark::State& etat, Banc& banc) {
    Processus(etat, QStringLiteral("sox"),
              {banc.signal, QStringLiteral("-n"), QStringLiteral("spectrogram"),
               QStringLiteral("-x"), QString::number(banc.sonagramme.trames), QStringLiteral("-Y"),
               QStringLiteral("513"), QStringLiteral("-o"),
               banc.dossier.filePath(QStringLiteral("sox.png"))});
}

void CalculTousLesCoeurs(benchmark::State& etat, Banc& banc) {
    for (auto _ : etat) {
        Sonagramme s;
        CalculerSonagramme(banc.vu, {N, H, 90, FenetreAnalyse::Hann}, s);
        benchmark::DoNotOptimize(s.puissances.data());
    }
}

void Dessin(benchmark::State& etat, Banc& banc) {
    for (auto _ : etat) {
        QImage image = DessinerSonagramme(banc.sonagramme, TailleImageLot(banc.sonagramme),
                                          Palette::Couleurs, QLatin1Char(','));
        benchmark::DoNotOptimize(image.bits());
    }
}

// Le fond et les niveaux seuls, écrits par tous les cœurs dans les lignes de l'image.
void FondEtNiveaux(benchmark::State& etat, Banc& banc) {
    QImage image(TailleImageLot(banc.sonagramme), QImage::Format_RGB32);
    const GeometrieSonagramme g = Disposition(image.size(), banc.sonagramme.voies);
    const auto teintes = TeintesDe(Palette::Couleurs);
    for (auto _ : etat) {
        PeindreFondEtNiveaux(image, g, banc.sonagramme, teintes, true);
        benchmark::DoNotOptimize(image.bits());
    }
}

void CodagePng(benchmark::State& etat, Banc& banc) {
    const QImage image = DessinerSonagramme(banc.sonagramme, TailleImageLot(banc.sonagramme),
                                            Palette::Couleurs, QLatin1Char(','));
    for (auto _ : etat) {
        benchmark::DoNotOptimize(OctetsImageSonagramme(image, FormatImage::Png).size());
    }
}

// De la commande à l'image finie à l'écran, la fenêtre principale ayant le signal.
void FenetreDeLaCommandeALImage(benchmark::State& etat, Banc& banc) {
    banc.dialogues.chemin = banc.signal;
    Programme programme(banc.dialogues, banc.dossier.path(), ReglagesRegionaux{});
    AttendreExposition(programme.sonagrix());
    programme.sonagrix().ouvrirChemin(banc.signal);
    TSonagramme& fenetre = programme.sonagramme();
    ReglagesSonagramme r = fenetre.reglages();
    r.taille = N;
    r.pas = H;
    fenetre.choisir(r);
    auto* commande = programme.sonagrix().findChild<QAction*>(QStringLiteral("Sonagramme1"));
    for (auto _ : etat) {
        etat.PauseTiming();
        fenetre.close();
        programme.sonagrix().ouvrirChemin(banc.signal); // la vue est à refaire
        QCoreApplication::processEvents();
        etat.ResumeTiming();
        commande->trigger();
        while (fenetre.calcul().enCours() || !fenetre.vue().sonagramme()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        fenetre.vue().repaint();
    }
}

// Pendant un long calcul (trames de 64 au pas de 8 : 131058 trames), l'interface répond : le
// temps le plus long entre une demande postée et son traitement, compté à part, une fois la
// fenêtre montrée et peinte (sa première peinture n'est pas le calcul).
void ReponsePendantLeCalcul(benchmark::State& etat, Banc& banc) {
    Programme programme(banc.dialogues, banc.dossier.path(), ReglagesRegionaux{});
    AttendreExposition(programme.sonagrix());
    programme.sonagrix().ouvrirChemin(banc.signal);
    TSonagramme& fenetre = programme.sonagramme();
    ReglagesSonagramme r = fenetre.reglages();
    r.taille = 64;
    r.pas = 8;
    fenetre.choisir(r);
    auto* commande = programme.sonagrix().findChild<QAction*>(QStringLiteral("Sonagramme1"));
    double pire = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        fenetre.close();
        programme.sonagrix().ouvrirChemin(banc.signal);
        etat.ResumeTiming();
        commande->trigger();
        while (fenetre.calcul().enCours()) {
            const bool commence = fenetre.calcul().fraction() > 0;
            QElapsedTimer chrono;
            chrono.start();
            bool servi = false;
            QTimer::singleShot(0, &fenetre, [&servi] { servi = true; });
            while (!servi) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
            if (commence) {
                pire = std::max(pire, chrono.nsecsElapsed() / 1e6);
            }
        }
    }
    etat.counters["pire_reponse_ms"] = pire;
}

} // namespace

int main(int argc, char** argv) {
    return LancerMesuresFenetre<Banc>(argc, argv, [](Banc& banc) {
        for (const auto& [nom, mesure] :
             {std::pair{"LotEntierPng", &LotEntier}, std::pair{"SoxSpectrogram", &SoxSpectrogram},
              std::pair{"CalculTousLesCoeurs", &CalculTousLesCoeurs}, std::pair{"Dessin", &Dessin},
              std::pair{"FondEtNiveaux", &FondEtNiveaux}, std::pair{"CodagePng", &CodagePng},
              std::pair{"FenetreDeLaCommandeALImage", &FenetreDeLaCommandeALImage},
              std::pair{"ReponsePendantLeCalcul", &ReponsePendantLeCalcul}}) {
            benchmark::RegisterBenchmark(nom, mesure, std::ref(banc))
                ->Unit(benchmark::kMillisecond);
        }
    });
}
