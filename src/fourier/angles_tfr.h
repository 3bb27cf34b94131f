#pragma once

#include "common/pi_programme.h"

#include <array>
#include <cmath>
#include <cstdint>

// Demi-longueur de la plus longue transformée (N = 4096) : celle de la table produite.
inline constexpr int32_t DemiLongueurTable = 2048;

// Cosinus et sinus des angles v·π/H, v = 0 à H − 1, calculés comme au papillon : le générateur
// de la table s'en sert, et le test compare la table à ce calcul.
inline void CalculerAngles(int32_t H, long double* cosinus, long double* sinus) {
    for (int32_t v = 0; v < H; ++v) {
        const long double theta = static_cast<long double>(v) * PiProgramme / H;
        cosinus[v] = std::cos(theta);
        sinus[v] = std::sin(theta);
    }
}

// Les mêmes valeurs pour H = DemiLongueurTable, écrites à la construction en littéraux exacts
// (outils/generer_angles_tfr) : pages en lecture seule du fichier, rien à calculer au
// lancement. Pour H puissance de deux, l'angle v·π/H est, bit pour bit, l'entrée v·(2048/H) :
// multiplier v et H par une puissance de deux ne change aucun arrondi.
extern const std::array<long double, DemiLongueurTable> CosinusTable;
extern const std::array<long double, DemiLongueurTable> SinusTable;
