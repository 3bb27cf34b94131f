// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/clic_sonagramme.h"

#include "state/etat_analyse.h"
#include "state/fenetre.h"

#include <algorithm>
#include <cmath>

// Turns a clicked time into the first point, counted from 1, of an interval centred on it, then
// writes that number as text into the Ana1 field.
int32_t DebutCentreSur(const EtatAnalyse& etat, double temps) {
    const double trame = std::floor(temps * etat.FreqEchant) + 1;
    const double debut = trame - etat.LongAna / 2;
    // At least 1, so the clamp bounds stay ordered when the interval outgrows the signal.
    const double dernier = std::max(1, etat.NbPoints - etat.LongAna + 1);
    return static_cast<int32_t>(std::clamp(debut, 1.0, dernier));
}

void PlacerIntervalle(EtatAnalyse& etat, Fenetre& fenetre, double temps) {
    fenetre.definirTexteChamp(Champ::Ana1, QString::number(DebutCentreSur(etat, temps)));
}
