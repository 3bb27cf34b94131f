/*
 * Applies a new analysis window or module scale to the shared state, has the display follow, and
 * logs the choice. Both commands leave at once if nothing changes, then store the choice, call
 * retracer and write the trace. Only a change of window clears the frequency views, because the
 * scale affects how modules are shown and not the transform.
 */
#include "fourier/choix_analyse.h"

#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"

namespace {

// « rectangulaire », « de Hann »… : ce qui suit « fenêtre ».
QString Qualificatif(FenetreAnalyse fenetre) {
    switch (fenetre) {
    case FenetreAnalyse::Hann:
        return QStringLiteral("de Hann");
    case FenetreAnalyse::Hamming:
        return QStringLiteral("de Hamming");
    case FenetreAnalyse::Blackman:
        return QStringLiteral("de Blackman");
    case FenetreAnalyse::BlackmanHarris:
        return QStringLiteral("de Blackman-Harris");
    // Leaves the switch to share the final return, which also gives a result for a value outside
    // the enumeration.
    case FenetreAnalyse::Rectangulaire:
        break;
    }
    return QStringLiteral("rectangulaire");
}

} // namespace

QString LibelleFenetre(FenetreAnalyse fenetre) {
    return QStringLiteral("fenêtre ") + Qualificatif(fenetre);
}

void ChoisirFenetreAnalyse(EtatAnalyse& etat, Fenetre& fenetre, FenetreAnalyse choix,
                           const std::function<void()>& retracer) {
    if (choix == etat.Fenetre) {
        return;
    }
    // Le choix vaut même si le journal échoue ensuite : le menu coché le montre.
    etat.Fenetre = choix;
    if (etat.SignalValide) {
        fenetre.effacerVuesFrequence();
    }
    retracer();
    EcrireTrace(etat, QStringLiteral(" : choix de la fenêtre d'analyse ") + Qualificatif(choix));
}

void ChoisirEchelleModule(EtatAnalyse& etat, EchelleModule choix,
                          const std::function<void()>& retracer) {
    if (choix == etat.Echelle) {
        return;
    }
    // Stored before retracer, which takes no argument and can learn the new scale only from the
    // state.
    etat.Echelle = choix;
    retracer();
    EcrireTrace(etat, choix == EchelleModule::Decibels
                          ? QStringLiteral(" : choix de l'échelle du module en décibels")
                          : QStringLiteral(" : choix de l'échelle linéaire du module"));
}
