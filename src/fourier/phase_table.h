#pragma once

#include <array>

// TableCos[i] = cos(i / 100), i = 0 à 314, par ordre croissant.
void RemplirTableCos(std::array<double, 315>& table);

// Phase d'une valeur du spectre par balayage de la table des cosinus, en radians
// (0, ±0,005 à ±3,135 par pas de 0,01, ou ±3,1415927).
float PhaseParTable(const std::array<double, 315>& table, float re, float im);
