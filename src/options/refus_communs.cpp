/*
 * Builds the shared refusal texts and tells path options by their value name.
 */
#include "options/refus_communs.h"

QString TexteOptionInconnue(const QString& argument) {
    return QStringLiteral("Option inconnue : %1").arg(argument);
}

QString TexteCheminVide() {
    return QStringLiteral("Chemin de fichier vide");
}

QString TexteCheminVideApres(std::string_view nomOption) {
    return QStringLiteral("Chemin vide après --%1")
        .arg(QString::fromUtf8(nomOption.data(), static_cast<qsizetype>(nomOption.size())));
}

// The match is exact and case-sensitive: a path option with another value name escapes the check
// for empty paths.
bool ValeurEstUnChemin(std::string_view nomValeur) {
    return nomValeur == "FICHIER" || nomValeur == "DOSSIER" || nomValeur == "RACINE";
}
