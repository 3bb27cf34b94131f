#pragma once

#include <cstdint>

struct EtatAnalyse;
class Fenetre;

// Gestionnaires des champs Ana1 (premier point) et Expo (exposant de la longueur).
void Ana1Change(EtatAnalyse& etat, Fenetre& fenetre);
void ExpoChange(EtatAnalyse& etat, Fenetre& fenetre);
void Ana1Click(EtatAnalyse& etat, Fenetre& fenetre);
void ExpoClick(EtatAnalyse& etat, Fenetre& fenetre);

// ⌊log2 L⌋ pour 1 ≤ L ≤ 524288, par le logarithme rangé en simple précision puis
// l'entier le plus proche, diminué de 1 s'il dépasse le logarithme.
int32_t PartieEntiereLog2(int32_t L);
