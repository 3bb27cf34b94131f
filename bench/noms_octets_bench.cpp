// Ce que coûte le passage des chemins par leurs octets (NomDesOctets, OctetsDuNom) face au
// codage de Qt qu'il remplace, pour un chemin ordinaire en UTF-8 et pour un nom en Latin-1.
#include "common/nom_systeme.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

const QByteArray Utf8 = "/home/utilisateur/corpus/enregistrements/séance 12/voyelle-été.wav";
const QByteArray Latin1 = "/home/utilisateur/corpus/enregistrements/s\xe9"
                          "ance 12/voyelle-\xe9t\xe9.wav";

void DecodageQt(benchmark::State& etat) {
    for (auto _ : etat) {
        benchmark::DoNotOptimize(QFile::decodeName(Utf8));
    }
}
BENCHMARK(DecodageQt);

void NomDesOctetsUtf8(benchmark::State& etat) {
    for (auto _ : etat) {
        benchmark::DoNotOptimize(NomDesOctets(Utf8));
    }
}
BENCHMARK(NomDesOctetsUtf8);

void NomDesOctetsLatin1(benchmark::State& etat) {
    for (auto _ : etat) {
        benchmark::DoNotOptimize(NomDesOctets(Latin1));
    }
}
BENCHMARK(NomDesOctetsLatin1);

void CodageQt(benchmark::State& etat) {
    const QString nom = QFile::decodeName(Utf8);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(QFile::encodeName(nom));
    }
}
BENCHMARK(CodageQt);

void OctetsDuNomUtf8(benchmark::State& etat) {
    const QString nom = NomDesOctets(Utf8);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(OctetsDuNom(nom));
    }
}
BENCHMARK(OctetsDuNomUtf8);

void OctetsDuNomLatin1(benchmark::State& etat) {
    const QString nom = NomDesOctets(Latin1);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(OctetsDuNom(nom));
    }
}
BENCHMARK(OctetsDuNomLatin1);

} // namespace

BENCHMARK_MAIN();
