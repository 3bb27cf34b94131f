// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/signal_de_l_etat.h"

#include "state/etat_analyse.h"

SignalSonagramme SignalDeLEtat(const EtatAnalyse& etat) {
    SignalSonagramme signal;
    signal.canaux[0] = etat.Canal1.data();
    signal.canaux[1] = etat.Canal2.data();
    // Any count but 2 gives one channel, including the 0 of a fresh state; canaux[1] is filled in
    // either way.
    signal.voies = etat.NbVoies == 2 ? 2 : 1;
    signal.nbEch = etat.NbPoints;
    signal.freqEchant = etat.FreqEchant;
    signal.bits = etat.BitsEchelle;
    return signal;
}
