/*
 * Rebuilds the spelling from the single name recorded: h gives -h, aide gives --aide.
 */
#include "app/option_ecrite.h"

bool OptionEcriteExactement(const QCommandLineParser& analyseur, const QString& argument) {
    const QStringList noms = analyseur.optionNames();
    if (noms.size() != 1) {
        return false;
    }
    const QString& nom = noms.first();
    return argument == (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom;
}
