#pragma once

#include <cstdint>

// Valeurs déduites du nombre de trames d'un signal à l'ouverture.

// Plus grand e tel que 2^e ≤ nbPoints, calculé exactement ; 0 pour nbPoints ≤ 1.
int32_t ExposantMaximal(int32_t nbPoints);

// Pas de page des barres de défilement : nbPoints div 10, ramené à 1…32767.
int32_t PasPage(int32_t nbPoints);
