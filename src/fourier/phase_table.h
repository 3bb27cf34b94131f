#pragma once

#include <array>

// TableCos[i] = cos(i / 100), i = 0 à 314, par ordre croissant.
void RemplirTableCos(std::array<double, 315>& table);

// Phase d'une valeur du spectre par balayage de la table des cosinus, en radians
// (0, ±0,005 à ±3,135 par pas de 0,01, ou ±3,1415927).
float PhaseParTable(const std::array<double, 315>& table, float re, float im);

// Même balayage à partir du cosinus c = Re / |z| (entre −1 et 1) et du signe de Im :
// milieu du pas de 0,01 rad qui contient l'angle, ou 3,14159265 au-delà de 3,14.
float PhaseParCosinus(const std::array<double, 315>& table, double c, float im);
