#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Suite pseudo-aléatoire reproductible d'échantillons 16 bits.
inline std::vector<int32_t> Bruit(int32_t N, uint32_t graine) {
    std::vector<int32_t> x(static_cast<std::size_t>(N));
    for (auto& v : x) {
        graine = graine * 1664525u + 1013904223u;
        v = static_cast<int32_t>(graine >> 16) - 32768;
    }
    return x;
}
