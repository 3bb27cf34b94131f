/*
 * Gives commands one check on SignalValide before they use the signal; a failed check also warns,
 * so the caller need only return.
 */
#include "state/signal_charge.h"

#include "state/dialogues.h"
#include "state/etat_analyse.h"

QString TexteSansSignal() {
    return QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé");
}

bool SignalCharge(const EtatAnalyse& etat, Dialogues& dialogues) {
    if (!etat.SignalValide) {
        dialogues.avertissement(TexteSansSignal());
    }
    return etat.SignalValide;
}
