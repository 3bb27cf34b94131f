#pragma once

#include <cmath>
#include <cstdint>

// Entier le plus proche, les moitiés allant à l'entier pair (2,5 → 2 ; 3,5 → 4 ; −0,5 → 0).
// Le mode d'arrondi par défaut du processeur est « au plus proche, pair » : llrint le suit.
inline int64_t ArrondiPair(long double x) {
    return std::llrint(x);
}
