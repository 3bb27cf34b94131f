/*
 * Times several ways of turning the same 20480 floats into decimal text, from project functions to
 * std::to_chars, some producing a QString and others only bytes in a buffer. The table is built on
 * first use and then shared; each benchmark fetches it before its timed loop, so its construction
 * is not measured. Each benchmark counts one item per value, which makes the rates comparable even
 * when one pass handles the values by rows.
 */
#include "common/format_nombre.h"
#include "common/format_nombre_reference.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Les 5 × 4096 valeurs d'un fichier CSV : spectres en simple précision, de tous ordres
// de grandeur et des deux signes, plus quelques zéros et entiers (fréquences).
const std::vector<float>& Valeurs() {
    static const std::vector<float> valeurs = [] {
        // The fixed seed gives the benchmarks of one run, and later runs of the same build,
        // identical values.
        std::mt19937 generateur(4096);
        std::uniform_real_distribution<double> exposant(-9.0, 5.0);
        std::vector<float> v;
        v.reserve(20480);
        for (int i = 0; i < 20480; ++i) {
            // This test comes first, so an index divisible by both 64 and 5, such as 320, gives
            // zero. The table holds 320 zeros, 4032 multiples and 16128 random values.
            if (i % 64 == 0) {
                v.push_back(0.0f);
            } else if (i % 5 == 0) {
                // Indices divisible by 5 are the first column of the rows of five used by
                // EcrireNombresP15: i = 10 gives 2 * 10.7666015625 = 21.533203125.
                v.push_back(static_cast<float>(i / 5) * 10.7666015625f);
            } else {
                const double signe = (generateur() & 1) ? -1.0 : 1.0;
                // Drawing the exponent rather than the value spreads magnitudes evenly from 1e-9
                // to 1e5; a uniform draw of the value would leave almost no small numbers.
                v.push_back(static_cast<float>(signe * std::pow(10.0, exposant(generateur))));
            }
        }
        return v;
    }();
    return valeurs;
}

void FormatNombreP15(benchmark::State& etat) {
    const auto& valeurs = Valeurs();
    for (auto _ : etat) {
        for (const float v : valeurs) {
            benchmark::DoNotOptimize(FormatNombre(v, 15, QLatin1Char(',')));
        }
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(valeurs.size()));
}

// L'ancienne mise en œuvre, gardée par les tests.
void FormatNombreReferenceP15(benchmark::State& etat) {
    const auto& valeurs = Valeurs();
    for (auto _ : etat) {
        for (const float v : valeurs) {
            benchmark::DoNotOptimize(FormatNombreReference(v, 15, QLatin1Char(',')));
        }
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(valeurs.size()));
}

// Sans QString : les octets que prend le CSV.
void EcrireNombreP15(benchmark::State& etat) {
    const auto& valeurs = Valeurs();
    std::array<char, TailleTexteNombre> tampon;
    for (auto _ : etat) {
        for (const float v : valeurs) {
            benchmark::DoNotOptimize(EcrireNombre(v, 15, ',', tampon.data()));
            // Makes the bytes in tampon count as read, so that their writes cannot be dropped; the
            // line above protects only the returned value.
            benchmark::ClobberMemory();
        }
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(valeurs.size()));
}

// Les mêmes valeurs par lignes de cinq, comme le CSV de la transformée (4096 lignes).
void EcrireNombresP15(benchmark::State& etat) {
    const auto& valeurs = Valeurs();
    // Widening to double happens here, outside the timed loop.
    const std::vector<double> doubles(valeurs.begin(), valeurs.end());
    // Allows 24 bytes per value plus one newline for each of the 4096 rows, 495616 in all. The
    // call below receives no buffer size, so this room must suffice.
    std::vector<char> tampon(doubles.size() * 24 + 4096);
    for (auto _ : etat) {
        char* p = tampon.data();
        for (std::size_t i = 0; i + 5 <= doubles.size(); i += 5) {
            // The string supplies five characters for five values, ending in '\r'; the loop adds
            // '\n' itself. The returned length moves p to the next free byte.
            p += EcrireNombres(doubles.data() + i, ";;;;\r", 5, 15, ',', p);
            *p++ = '\n';
        }
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(valeurs.size()));
}

// Référence : to_chars au plus court, puis conversion en QString comme le ferait un appelant.
void ToCharsPlusCourt(benchmark::State& etat) {
    const auto& valeurs = Valeurs();
    char tampon[64];
    for (auto _ : etat) {
        for (const float v : valeurs) {
            // The cast selects the double overload, which writes enough digits to identify the
            // double: 0.1f gives 0.10000000149011612, not 0.1. No terminator is written, so the
            // length comes from fin.ptr.
            const auto fin = std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(v));
            benchmark::DoNotOptimize(QString::fromLatin1(tampon, fin.ptr - tampon));
        }
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(valeurs.size()));
}

// Référence : to_chars à 15 chiffres significatifs.
void ToCharsQuinzeChiffres(benchmark::State& etat) {
    const auto& valeurs = Valeurs();
    char tampon[64];
    for (auto _ : etat) {
        for (const float v : valeurs) {
            const auto fin = std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(v),
                                           std::chars_format::general, 15);
            benchmark::DoNotOptimize(QString::fromLatin1(tampon, fin.ptr - tampon));
        }
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(valeurs.size()));
}

} // namespace

// Nine repetitions reported only as aggregates (mean, median, deviation) keep one noisy pass from
// being taken for the result.
BENCHMARK(FormatNombreP15)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(FormatNombreReferenceP15)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(EcrireNombreP15)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(EcrireNombresP15)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(ToCharsPlusCourt)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(ToCharsQuinzeChiffres)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
