/*
 * Lays out the option list of the usage text in two columns, the spelling and its help, with the
 * continuation lines aligned under the help column.
 */
#include "options/usage_options.h"

#include <QStringList>

namespace {

QString Texte(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

} // namespace

QString EcritureDansLUsage(std::string_view nom, std::string_view nomValeur) {
    QString ecriture = QStringLiteral("--") + Texte(nom);
    if (!nomValeur.empty()) {
        ecriture += QLatin1Char(' ') + Texte(nomValeur);
    }
    return ecriture;
}

QString TexteLignesUsage(const std::vector<LigneUsage>& lignes, int largeur) {
    const QString marge(2, QLatin1Char(' '));
    QString texte;
    const QString retrait(marge.size() + largeur, QLatin1Char(' '));
    for (const LigneUsage& ligne : lignes) {
        QStringList aide = Texte(ligne.aide).split(QLatin1Char('\n'));
        // Une écriture trop longue pour garder deux blancs avant l'aide est seule sur sa ligne.
        if (ligne.ecriture.size() + 2 > largeur) {
            texte += marge + ligne.ecriture + QLatin1Char('\n');
        } else {
            // takeFirst removes the help line written here, so the loop below adds the rest; in
            // the other branch it writes them all.
            texte += marge + ligne.ecriture.leftJustified(largeur) + aide.takeFirst() +
                     QLatin1Char('\n');
        }
        for (const QString& suite : aide) {
            texte += retrait + suite + QLatin1Char('\n');
        }
    }
    return texte;
}
