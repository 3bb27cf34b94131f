/*
 * Supplies the French message for each reason playback can be refused or cut short, with
 * TexteRefus choosing among the text functions.
 */
#include "ecoute/textes_ecoute.h"

QString TexteRefus(RefusEcoute refus) {
    switch (refus) {
    case RefusEcoute::AucuneSortie:
        return TexteAucuneSortie();
    case RefusEcoute::ServeurMuet:
        return TexteServeurMuet();
    case RefusEcoute::FormatRefuse:
        return TexteFormatRefuse();
    case RefusEcoute::OuvertureRefusee:
        return TexteOuvertureRefusee();
    case RefusEcoute::SortieInterrompue:
        // Leaves the switch for the final return, which also gives a text for a value outside the
        // enumeration.
        break;
    }
    return TexteSortieInterrompue();
}

QString TexteAucuneSortie() {
    return QStringLiteral("Aucune sortie son n'est disponible.");
}

QString TexteServeurMuet() {
    return QStringLiteral("Le serveur son ne répond pas : l'écoute est abandonnée.");
}

QString TexteFormatRefuse() {
    // The two literals are joined as they stand, so the space that ends the first one keeps the
    // words apart.
    return QStringLiteral("La sortie son ne peut pas jouer ce signal (fréquence d'échantillonnage, "
                          "nombre de canaux ou dynamique refusés).");
}

QString TexteOuvertureRefusee() {
    return QStringLiteral("La sortie son refuse de s'ouvrir : elle est peut-être occupée.");
}

QString TexteSortieInterrompue() {
    return QStringLiteral("La sortie son s'est interrompue pendant l'écoute.");
}
