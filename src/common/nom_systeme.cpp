#include "common/nom_systeme.h"

#include <QFile>

bool NomRepresentable(const QByteArray& octets) {
    return QFile::encodeName(QFile::decodeName(octets)) == octets;
}

bool NomAbime(const QString& nom) {
    return nom.contains(QChar::ReplacementCharacter);
}

QString TexteNomIllisible(const QString& nom) {
    const QString raison =
        QStringLiteral("il n'est pas écrit en UTF-8, le codage des noms de ce "
                       "système ; renommez le fichier (par exemple avec convmv)");
    if (nom.isEmpty()) {
        return QStringLiteral("Nom de fichier illisible : ") + raison;
    }
    return QStringLiteral("Le nom « %1 » est illisible : %2").arg(nom, raison);
}
