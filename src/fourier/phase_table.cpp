#include "fourier/phase_table.h"

#include "common/pi_programme.h"
#include "fourier/module_case.h"

#include <cmath>

void RemplirTableCos(std::array<double, 315>& table) {
    for (int i = 0; i <= 314; ++i) {
        table[static_cast<std::size_t>(i)] =
            static_cast<double>(std::cos(static_cast<long double>(i) / 100.0L));
    }
}

float PhaseParCosinus(const std::array<double, 315>& table, double c, float im) {
    // Valeur par défaut : aucun pas ne contient c quand l'angle dépasse 3,14 rad.
    double d = static_cast<double>(PiProgramme);
    // Balayage complet sans arrêt anticipé : la table décroît strictement, un seul pas convient.
    for (std::size_t i = 0; i < 314; ++i) {
        if (table[i] >= c && c > table[i + 1]) {
            d = static_cast<double>((static_cast<long double>(i) + 0.5L) / 100.0L);
        }
    }
    if (std::sin(static_cast<long double>(d)) * im < 0) {
        d = -d;
    }
    return static_cast<float>(d);
}

float PhaseParTable(const std::array<double, 315>& table, float re, float im) {
    const double m = static_cast<double>(ModuleCase<long double>(re, im));
    if (m == 0) {
        return 0;
    }
    const double c = static_cast<double>(static_cast<long double>(re) / m);
    return PhaseParCosinus(table, c, im);
}
