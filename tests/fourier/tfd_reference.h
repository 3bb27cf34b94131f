#pragma once

#include "fourier/fenetre_analyse.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Fenêtre recalculée ici depuis ses coefficients, en précision étendue, sans le code du
// programme : a0 − a1·cos(2πn/N) + a2·cos(4πn/N) − a3·cos(6πn/N), π = 3,14159265.
inline std::vector<long double> FenetreReference(FenetreAnalyse fenetre, int32_t N) {
    long double a[4] = {1, 0, 0, 0};
    switch (fenetre) {
    case FenetreAnalyse::Rectangulaire:
        break;
    case FenetreAnalyse::Hann:
        a[0] = 0.5L, a[1] = 0.5L;
        break;
    case FenetreAnalyse::Hamming:
        a[0] = 0.54L, a[1] = 0.46L;
        break;
    case FenetreAnalyse::Blackman:
        a[0] = 0.42L, a[1] = 0.5L, a[2] = 0.08L;
        break;
    case FenetreAnalyse::BlackmanHarris:
        a[0] = 0.35875L, a[1] = 0.48829L, a[2] = 0.14128L, a[3] = 0.01168L;
        break;
    }
    std::vector<long double> w(static_cast<std::size_t>(N));
    for (int32_t n = 0; n < N; ++n) {
        long double v = 0;
        for (int j = 0; j < 4; ++j) {
            const long double signe = j % 2 == 0 ? 1 : -1;
            v += signe * a[j] * std::cos(2.0L * j * 3.14159265L * n / N);
        }
        w[static_cast<std::size_t>(n)] = v;
    }
    return w;
}

struct CaseReference {
    long double re = 0;
    long double im = 0;
};

// TFD directe en O(N²) de w·x divisée par Σw, case k à l'indice k (non tournée). L'indice
// k·n est réduit modulo N comme le sont les angles des papillons. Un seul échantillon est
// sa propre transformée (w/w = 1).
inline std::vector<CaseReference> TFDFenetree(const std::vector<long double>& x,
                                              const std::vector<long double>& w) {
    const auto N = static_cast<int64_t>(x.size());
    long double somme = 0;
    for (long double v : w) {
        somme += v;
    }
    std::vector<CaseReference> X(x.size());
    for (int64_t k = 0; k < N; ++k) {
        CaseReference c;
        for (int64_t n = 0; n < N; ++n) {
            const long double angle =
                2.0L * 3.14159265L * static_cast<long double>((k * n) % N) / N;
            const long double v = w[static_cast<std::size_t>(n)] * x[static_cast<std::size_t>(n)];
            c.re += v * std::cos(angle);
            c.im -= v * std::sin(angle);
        }
        X[static_cast<std::size_t>(k)] =
            N == 1 ? CaseReference{x[0], 0} : CaseReference{c.re / somme, c.im / somme};
    }
    return X;
}
