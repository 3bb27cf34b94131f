#pragma once

#include <cstdint>

// Plus grand e tel que 2^e ≤ nbPoints, calculé exactement ; 0 pour nbPoints ≤ 1.
// Sert à l'intervalle par défaut d'un signal ouvert et à la borne de l'exposant saisi.
int32_t ExposantMaximal(int32_t nbPoints);
