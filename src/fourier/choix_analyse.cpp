#include "fourier/choix_analyse.h"

#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"

QString LibelleFenetre(FenetreAnalyse fenetre) {
    switch (fenetre) {
    case FenetreAnalyse::Hann:
        return QStringLiteral("fenêtre de Hann");
    case FenetreAnalyse::Hamming:
        return QStringLiteral("fenêtre de Hamming");
    case FenetreAnalyse::Blackman:
        return QStringLiteral("fenêtre de Blackman");
    case FenetreAnalyse::BlackmanHarris:
        return QStringLiteral("fenêtre de Blackman-Harris");
    case FenetreAnalyse::Rectangulaire:
        break;
    }
    return QStringLiteral("fenêtre rectangulaire");
}

void ChoisirFenetreAnalyse(EtatAnalyse& etat, Fenetre& fenetre, FenetreAnalyse choix) {
    if (choix == etat.Fenetre) {
        return;
    }
    // Le choix vaut même si le journal échoue ensuite : le menu coché le montre.
    etat.Fenetre = choix;
    if (etat.SignalValide) {
        fenetre.effacerVuesFrequence();
    }
    EcrireTrace(etat, QStringLiteral(" : choix de la ") + LibelleFenetre(choix) +
                          QStringLiteral(" d'analyse"));
}

void ChoisirEchelleModule(EtatAnalyse& etat, EchelleModule choix,
                          const std::function<void()>& retracer) {
    if (choix == etat.Echelle) {
        return;
    }
    etat.Echelle = choix;
    retracer();
    EcrireTrace(etat, choix == EchelleModule::Decibels
                          ? QStringLiteral(" : choix de l'échelle du module en décibels")
                          : QStringLiteral(" : choix de l'échelle linéaire du module"));
}
