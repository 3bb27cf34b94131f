// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sonagramme/calcul_sonagramme.h"

struct EtatAnalyse;

// Le signal chargé dans l'état, vu sans copie (la voie 2 n'est lue qu'en stéréo).
SignalSonagramme SignalDeLEtat(const EtatAnalyse& etat);
