#include "fourier/phase_table.h"

#include <cmath>

void RemplirTableCos(std::array<double, 315>& table) {
    for (int i = 0; i <= 314; ++i) {
        table[static_cast<std::size_t>(i)] =
            static_cast<double>(std::cos(static_cast<long double>(i) / 100.0L));
    }
}

float PhaseParTable(const std::array<double, 315>&, float, float) {
    return 0;
}
