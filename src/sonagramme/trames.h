// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Trame f (de 0) : échantillons 1 + f·H … f·H + N, pour f = 0 … ⌊(NbEch − N) / H⌋ ; aucune
// trame quand le signal a moins de N échantillons.
inline int32_t NombreTrames(int32_t nbEch, int taille, int pas) {
    return nbEch < taille ? 0 : (nbEch - taille) / pas + 1;
}

// Temps en secondes du centre de la trame f : (f·H + N/2) / Fe.
inline double TempsCentreTrame(int32_t f, int taille, int pas, int32_t freqEchant) {
    return (static_cast<double>(f) * pas + taille / 2) / freqEchant;
}
