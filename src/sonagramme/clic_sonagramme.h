// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

struct EtatAnalyse;
class Fenetre;

// Premier point d'un intervalle de la longueur actuelle centré sur la trame au temps donné
// (la trame j couvre (j − 1) / Fe … j / Fe), ramené dans le signal.
int32_t DebutCentreSur(const EtatAnalyse& etat, double temps);

// Clic sur le sonagramme : écrit ce premier point dans le champ du premier point, dont le
// gestionnaire juge, refuse ou retient comme pour une frappe (champs, vue, journal).
void PlacerIntervalle(EtatAnalyse& etat, Fenetre& fenetre, double temps);
