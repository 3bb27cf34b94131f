#pragma once

#include "fourier/tfd_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// Niveaux d'une trame par une TFD directe en O(N²), en précision étendue, avec le vrai π :
// L = 20·log10(2·|Σ w·x·e^(−2πikn/N)| / (Σw · 2^(b−1))), borné à −200 dB ; k = 0 … N/2.
inline std::vector<double> NiveauxReference(const std::vector<int32_t>& x, FenetreAnalyse fenetre,
                                            int bits) {
    const auto n = static_cast<int32_t>(x.size());
    const std::vector<long double> w = FenetreReference(fenetre, n);
    long double somme = 0;
    for (const long double v : w) {
        somme += v;
    }
    std::vector<double> niveaux;
    for (int32_t k = 0; k <= n / 2; ++k) {
        long double re = 0;
        long double im = 0;
        for (int32_t i = 0; i < n; ++i) {
            const long double angle =
                -2 * std::numbers::pi_v<long double> * ((static_cast<int64_t>(k) * i) % n) / n;
            const long double v = w[static_cast<std::size_t>(i)] * x[static_cast<std::size_t>(i)];
            re += v * std::cos(angle);
            im += v * std::sin(angle);
        }
        const long double module = std::sqrt(re * re + im * im);
        const long double l = 20 * std::log10(2 * module / (somme * std::ldexp(1.0L, bits - 1)));
        niveaux.push_back(std::max(static_cast<double>(l), -200.0));
    }
    return niveaux;
}
