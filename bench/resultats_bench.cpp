/*
 * Times the drawing of a result image and three ways of producing CSV bytes, all from the same
 * synthetic 4096-bin stereo state. Each benchmark builds its own state before the timed loop, so
 * only the drawing or the formatting is measured. The two hand-written CSV loops share one row
 * layout and differ in how a number becomes text, which makes their times comparable. main creates
 * the application object before running anything, because text drawing on a QImage needs one.
 */
#include "common/format_nombre_reference.h"
#include "common/windows1252.h"
#include "fourier/phase_table.h"
#include "rendu/csv_transformee.h"
#include "rendu/rendu_resultat.h"
#include "state/etat_analyse.h"

#include "plateforme_banc.h"
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Une transformée stéréo de 4096 cases aux valeurs variées (nombres de chiffres réalistes).
std::unique_ptr<EtatAnalyse> EtatStereo4096() {
    auto etat = std::make_unique<EtatAnalyse>();
    etat->LongAna = 4096;
    etat->FreqEchant = 44100;
    etat->NbVoies = 2;
    RemplirTableCos(etat->TableCos);
    for (std::size_t i = 0; i < 4096; ++i) {
        const auto x = static_cast<float>(i);
        // The divisors 1 + x and 3 + x stay positive since x starts at 0. Bin 0 gives 0, 0.0173, 0
        // and -1/3; by bin 4095 the first amplitude has fallen from 812.3 to about 0.2, so short
        // and long numbers both occur.
        etat->Spectre1Re[i] = std::sin(x * 0.37f) * 812.3f / (1 + x);
        etat->Spectre1Im[i] = std::cos(x * 0.11f) * 0.0173f;
        etat->Spectre2Re[i] = std::sin(x * 1.7f) * 31.9f;
        etat->Spectre2Im[i] = -std::cos(x * 0.5f) / (3 + x);
    }
    return etat;
}

TextesResultat Textes() {
    return {QStringLiteral("/donnees/enregistrements/essai.wav"),
            QStringLiteral("1"),
            QStringLiteral("4096"),
            QStringLiteral("44100"),
            QStringLiteral("stéréo"),
            QStringLiteral("16 bits")};
}

// Ce que fait une peinture de la fenêtre : construire l'image puis la copier.
void BM_DessineComplet(benchmark::State& state) {
    auto etat = EtatStereo4096();
    // Allocated once outside the loop, so the timing covers the copy and not the creation of the
    // target. What exceeds 4300 by 700 is clipped by the painter.
    QImage ecran(4300, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        // Assigning to the state releases the image of the previous iteration, and that release is
        // timed too.
        etat->ImageResultat = DessinerResultat(*etat, Textes());
        QPainter peintre(&ecran);
        peintre.drawImage(0, 0, etat->ImageResultat);
        // constBits does not detach, whereas bits could make a deep copy of a shared image and
        // distort the timing.
        benchmark::DoNotOptimize(ecran.constBits());
    }
}
BENCHMARK(BM_DessineComplet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_CsvTransformee(benchmark::State& state) {
    auto etat = EtatStereo4096();
    for (auto _ : state) {
        QByteArray octets = OctetsTransformee(*etat);
        benchmark::DoNotOptimize(octets.data());
    }
}
BENCHMARK(BM_CsvTransformee)->Unit(benchmark::kMicrosecond);

// L'ancienne écriture : FormatNombreReference, un QString par nombre, recopié octet par octet.
void BM_CsvReference(benchmark::State& state) {
    auto etat = EtatStereo4096();
    const QChar separateur = QLatin1Char(',');
    for (auto _ : state) {
        QByteArray sortie;
        // Room for the heading and 120 bytes per row, to avoid regrowth during the loop. A longer
        // output would still be right, only slower.
        sortie.reserve(200 + 4096 * 120);
        sortie.append(EnWindows1252(QStringLiteral("Voies :;Canal 1;;Canal 2\r\n")));
        for (std::size_t i = 0; i < 4096; ++i) {
            const float champs[5] = {FrequenceCase(44100, 4096, static_cast<int32_t>(i)),
                                     etat->Spectre1Re[i], etat->Spectre1Im[i], etat->Spectre2Re[i],
                                     etat->Spectre2Im[i]};
            for (int c = 0; c < 5; ++c) {
                for (const QChar x : FormatNombreReference(champs[c], 15, separateur)) {
                    // The cast keeps the low byte of the UTF-16 unit, which is enough for ASCII
                    // characters; one above U+00FF would be cut.
                    sortie.append(static_cast<char>(x.unicode()));
                }
                // The fifth field ends with a carriage return in place of a semicolon, and the
                // line feed added after the loop completes the CR LF.
                sortie.append(c < 4 ? ';' : '\r');
            }
            sortie.append('\n');
        }
        benchmark::DoNotOptimize(sortie.data());
    }
}
BENCHMARK(BM_CsvReference)->Unit(benchmark::kMicrosecond);

// Étalon : les mêmes lignes écrites par std::to_chars (forme la plus courte).
void BM_CsvToChars(benchmark::State& state) {
    auto etat = EtatStereo4096();
    for (auto _ : state) {
        std::string sortie;
        sortie.reserve(200 + 4096 * 120);
        sortie += "Voies :;Canal 1;;Canal 2\r\n";
        // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
        // room here. It writes no terminator, hence the append up to fin.ptr.
        char tampon[32];
        for (std::size_t i = 0; i < 4096; ++i) {
            const float champs[5] = {FrequenceCase(44100, 4096, static_cast<int32_t>(i)),
                                     etat->Spectre1Re[i], etat->Spectre1Im[i], etat->Spectre2Re[i],
                                     etat->Spectre2Im[i]};
            for (int c = 0; c < 5; ++c) {
                // Widening to double makes to_chars look for the shortest text that restores the
                // double, not the float: 0.1f comes out as 0.10000000149011612.
                const auto fin =
                    std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(champs[c]));
                sortie.append(tampon, fin.ptr);
                sortie += c < 4 ? ';' : '\r';
            }
            sortie += '\n';
        }
        benchmark::DoNotOptimize(sortie.data());
    }
}
BENCHMARK(BM_CsvToChars)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    PreparerPlateformeBanc();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
