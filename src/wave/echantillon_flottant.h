#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

// Échantillons flottants IEEE 754 petit-boutistes, gardés dans les tampons d'entiers de
// l'état à l'échelle de 24 bits : ±1,0 (la pleine échelle) vaut ±2^23, comme un fichier de
// 24 bits, et les valeurs au-delà de ±1 restent jusqu'à ±256 (2^31 / 2^23). La transformée
// voit ainsi les mêmes nombres que pour le même signal converti en PCM 24 bits par sox.

inline float Flottant32(const uint8_t* o) {
    return std::bit_cast<float>(uint32_t{o[0]} | uint32_t{o[1]} << 8 | uint32_t{o[2]} << 16 |
                                uint32_t{o[3]} << 24);
}

inline double Flottant64(const uint8_t* o) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = bits << 8 | o[i];
    }
    return std::bit_cast<double>(bits);
}

enum class DefautFlottant {
    Aucun,
    NonFini,    // NaN ou infini
    HorsEtendue // au-delà de ±256 : pas d'entier de 32 bits pour lui
};

struct EchantillonConverti {
    int32_t valeur = 0;
    DefautFlottant defaut = DefautFlottant::Aucun;
};

// x × 2^23 à l'entier le plus proche, moitiés vers le haut, obtenu comme sox le fait pour
// « -b 24 » : à l'échelle de 2^31 d'abord (coupé vers zéro pour un flottant de 32 bits, arrondi
// loin de zéro pour un de 64 bits), puis à celle de 2^23. Le CSV d'un fichier flottant est ainsi
// celui de sa conversion en 24 bits ; le premier pas ne déplace le point de moitié que de moins
// de 1/256 d'unité, sous 2^−8 de la pleine échelle. Produits et quotients par des puissances de
// deux sont exacts en double bien au-delà de ±256.
template <bool Double> EchantillonConverti EchantillonDepuisFlottant(double x) {
    if (!std::isfinite(x)) {
        return {0, DefautFlottant::NonFini};
    }
    const double a31 = Double ? std::round(x * 2147483648.0) : std::trunc(x * 2147483648.0);
    const double y = std::floor((a31 + 128.0) / 256.0);
    if (!(y >= -2147483648.0 && y <= 2147483647.0)) {
        return {0, DefautFlottant::HorsEtendue};
    }
    return {static_cast<int32_t>(y), DefautFlottant::Aucun};
}
