// Ce que paie une exécution CSV seule de sonagrix-lot, sans le lancement du processus, sur le
// plus gros fichier permis (524288 trames stéréo 16 bits) : l'analyse d'un signal par un état
// neuf (la forme à un signal) ou réutilisé (un travailleur de --dossier), l'ouverture seule
// (décodage par blocs) face à un décodage octet par octet par le même lecteur, et le texte du
// CSV.
#include "common/reglages_regionaux.h"
#include "fourier/etat_depart.h"
#include "lot/execution_lot.h"
#include "lot/fenetre_lot.h"
#include "lot/options_lot.h"
#include "state/etat_analyse.h"
#include "wave/commande_ouvrir.h"
#include "wave/decodage_echantillons.h"
#include "wave/lecteur_octets.h"

#include "banc_grand_fichier.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Banc {
    QTemporaryDir dossier;
    QString chemin = EcrireFichier(dossier);
    OptionsLot options;
    EcrireMessage ecrire = [](const QString& m) { qFatal("%s", qPrintable(m)); };
};

Banc& LeBanc() {
    static Banc banc;
    return banc;
}

// Un état neuf à chaque signal : son allocation et ses pages comptent.
void AnalyseEtatNeuf(benchmark::State& etat) {
    Banc& banc = LeBanc();
    for (auto _ : etat) {
        AnalyseLot analyse{ReglagesRegionaux{}};
        benchmark::DoNotOptimize(analyse.analyser(banc.chemin, banc.options, banc.ecrire));
    }
}

void AnalyseEtatReutilise(benchmark::State& etat) {
    Banc& banc = LeBanc();
    AnalyseLot analyse{ReglagesRegionaux{}};
    for (auto _ : etat) {
        benchmark::DoNotOptimize(analyse.analyser(banc.chemin, banc.options, banc.ecrire));
    }
}

// L'ouverture seule (en-tête, décodage par blocs, maximums), comme le lot la fait.
void OuvertureParLeLot(benchmark::State& etat) {
    Banc& banc = LeBanc();
    const auto e = std::make_unique<EtatAnalyse>();
    e->JournalDesactive = true;
    PreparerEtatDepart(*e, ReglagesRegionaux{});
    for (auto _ : etat) {
        FenetreLot fenetre(*e);
        OuvrirChemin(*e, fenetre, banc.chemin);
        benchmark::DoNotOptimize(e->Canal2[kTrames]);
    }
    if (!e->SignalValide) {
        etat.SkipWithError("signal non chargé");
    }
}

// Le même fichier décodé comme avant les blocs, un appel par octet, dans un état de même forme.
void DecodageOctetParOctet(benchmark::State& etat) {
    Banc& banc = LeBanc();
    const auto e = std::make_unique<EtatAnalyse>();
    for (auto _ : etat) {
        LecteurOctets lecteur(banc.chemin);
        lecteur.sauter(44);
        for (std::size_t j = 1; j <= static_cast<std::size_t>(kTrames); ++j) {
            for (int canal = 0; canal < 2; ++canal) {
                const uint8_t bas = lecteur.lireOctet();
                const uint8_t haut = lecteur.lireOctet();
                (canal == 0 ? e->Canal1 : e->Canal2)[j] = DecoderEchantillon16(bas, haut);
            }
        }
        benchmark::DoNotOptimize(e->Canal2[kTrames]);
    }
}

void CsvTransformee(benchmark::State& etat) {
    Banc& banc = LeBanc();
    AnalyseLot analyse{ReglagesRegionaux{}};
    analyse.analyser(banc.chemin, banc.options, banc.ecrire);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(analyse.octetsCsv());
    }
}

} // namespace

BENCHMARK(AnalyseEtatNeuf)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyseEtatReutilise)->Unit(benchmark::kMillisecond);
BENCHMARK(OuvertureParLeLot)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodageOctetParOctet)->Unit(benchmark::kMillisecond);
BENCHMARK(CsvTransformee)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
