// Lecture d'un fichier creux de 3 Gio qui n'est pas un WAVE lisible, du début à la boîte :
// zéros, « RIFF » puis zéros, « RIFF…WAVE » puis zéros, section format valide puis zéros.
// Chaque refus doit coûter quelques millisecondes, quelle que soit la taille du fichier.
#include "../fuzz/fenetre_muette.h"
#include "common/erreur_signalee.h"
#include "state/etat_analyse.h"
#include "wave/lire_wave.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// En-tête canonique stéréo 16 bits à 44100 Hz, sans section data.
QByteArray FormatSeul() {
    return QByteArray("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xAC\0\0"
                      "\x10\xB1\x02\0\x04\0\x10\0",
                      36);
}

void LectureCreuse(benchmark::State& etat, const QByteArray& debut) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("creux.wav"));
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(debut) != debut.size() ||
        !fichier.resize(qint64{3} << 30)) {
        etat.SkipWithError("fichier creux impossible");
        return;
    }
    const auto analyse = std::make_unique<EtatAnalyse>();
    FenetreMuette fenetre;
    int64_t octets = 0;
    for (auto _ : etat) {
        analyse->SignalValide = false;
        SuiviLecture suivi;
        try {
            LireWave(chemin, *analyse, fenetre, suivi);
        } catch (const ErreurSignalee&) {
            // issue prévue : fin du fichier atteinte
        }
        octets = suivi.octetsObtenus;
    }
    etat.counters["octets_lus"] = static_cast<double>(octets);
}

BENCHMARK_CAPTURE(LectureCreuse, Zeros, QByteArray())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LectureCreuse, RiffPuisZeros, QByteArray("RIFF"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LectureCreuse, RiffWavePuisZeros, QByteArray("RIFF\0\0\0\0WAVE", 12))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LectureCreuse, FormatPuisZeros, FormatSeul())->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
