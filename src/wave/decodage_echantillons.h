#pragma once

#include <cstdint>

// Décodage d'un échantillon PCM à partir de ses octets, dans l'ordre du fichier.
// 8 bits : non signé décalé de 128 ; 16, 24 et 32 bits : entier signé petit-boutiste.

// Octets d'un échantillon pour une profondeur prise en charge (8, 16, 24, 32), 0 sinon.
constexpr int OctetsParEchantillon(int32_t bits) {
    switch (bits) {
    case 8:
        return 1;
    case 16:
        return 2;
    case 24:
        return 3;
    case 32:
        return 4;
    default:
        return 0;
    }
}

constexpr int32_t DecoderEchantillon8(uint8_t octet) {
    return int32_t{octet} - 128;
}

constexpr int32_t DecoderEchantillon16(uint8_t bas, uint8_t haut) {
    const int32_t v = bas + 256 * haut;
    return v >= 32768 ? v - 65536 : v;
}

constexpr int32_t DecoderEchantillon24(uint8_t b0, uint8_t b1, uint8_t b2) {
    const int32_t v = b0 + 256 * b1 + 65536 * b2;
    return v >= 8388608 ? v - 16777216 : v;
}

constexpr int32_t DecoderEchantillon32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    // Conversion modulo 2^32 : définie en C++20.
    return static_cast<int32_t>(uint32_t{b0} | uint32_t{b1} << 8 | uint32_t{b2} << 16 |
                                uint32_t{b3} << 24);
}

// Échantillon de Octets octets (1 à 4) rangés à partir de o.
template <int Octets> constexpr int32_t DecoderEchantillon(const uint8_t* o) {
    static_assert(Octets >= 1 && Octets <= 4);
    if constexpr (Octets == 1) {
        return DecoderEchantillon8(o[0]);
    } else if constexpr (Octets == 2) {
        return DecoderEchantillon16(o[0], o[1]);
    } else if constexpr (Octets == 3) {
        return DecoderEchantillon24(o[0], o[1], o[2]);
    } else {
        return DecoderEchantillon32(o[0], o[1], o[2], o[3]);
    }
}
