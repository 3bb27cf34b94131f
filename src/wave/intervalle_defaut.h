#pragma once

#include <cstdint>

struct EtatAnalyse;
class Fenetre;

// Valeurs déduites d'un signal qui vient d'être lu.

// Pas de page des barres de défilement : nbPoints div 10, ramené à 1…32767.
int32_t PasPage(int32_t nbPoints);

// Intervalle d'analyse par défaut d'un signal utilisable qui vient d'être lu : premier
// point 1, la plus grande puissance de deux contenue dans le signal, au plus 4096 points
// (avec un avertissement au-delà). Les champs Expo, AnaLong, AnaFin et Ana1 sont remplis.
void DefinirAnalyseParDefaut(EtatAnalyse& etat, Fenetre& fenetre);
