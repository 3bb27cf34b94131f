/*
 * Each function puts its arguments into a fixed French sentence and returns it; printing and exit
 * code are left to callers.
 */
#include "lot/messages_sorties.h"

QString TexteExisteDeja(const QString& chemin) {
    return QStringLiteral("Le fichier %1 existe déjà : il est laissé tel quel "
                          "(--ecraser pour le remplacer).")
        .arg(chemin);
}

QString TexteEcritureImpossible(const QString& chemin, const QString& erreur) {
    return QStringLiteral("Écriture de %1 impossible : %2.").arg(chemin, erreur);
}
