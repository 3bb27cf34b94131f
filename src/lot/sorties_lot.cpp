#include "lot/sorties_lot.h"

#include "common/chemin_absolu.h"
#include "common/nom_systeme.h"

#include <QDir>
#include <sys/stat.h>

namespace {

// Ce qui identifie un fichier : périphérique et inode s'il existe ; sinon le chemin où il
// serait créé, liens suivis comme le fait l'écriture et dossier rendu canonique.
struct Identite {
    bool existe = false;
    dev_t peripherique = 0;
    ino_t inode = 0;
    QString chemin;

    bool operator==(const Identite& autre) const {
        if (existe != autre.existe) {
            return false;
        }
        return existe ? peripherique == autre.peripherique && inode == autre.inode
                      : chemin == autre.chemin;
    }
};

Identite IdentiteDe(const QString& chemin) {
    Identite identite;
    struct stat infos {};
    if (::stat(OctetsDuNom(chemin).constData(), &infos) == 0) {
        identite.existe = true;
        identite.peripherique = infos.st_dev;
        identite.inode = infos.st_ino;
        return identite;
    }
    // Liens et dossier résolus à leurs octets : un nom peut porter des octets qui ne sont pas de
    // l'UTF-8, que QFileInfo perdrait.
    const QString cible = CheminAbsolu(CibleDesLiens(chemin));
    const qsizetype barre = cible.lastIndexOf(QLatin1Char('/'));
    const QString absolu = barre > 0 ? cible.left(barre) : QStringLiteral("/");
    const QString dossier = CheminReel(absolu);
    identite.chemin = (dossier.isEmpty() ? QDir::cleanPath(absolu) : dossier) + cible.mid(barre);
    return identite;
}

} // namespace

std::optional<QString> RefusSorties(const QString& signal, const QStringList& sorties) {
    const Identite lu = IdentiteDe(signal);
    QList<Identite> vues;
    for (const QString& sortie : sorties) {
        const Identite identite = IdentiteDe(sortie);
        if (lu.existe && identite == lu) {
            return QStringLiteral("La sortie %1 est le fichier signal lui-même : rien n'est écrit.")
                .arg(sortie);
        }
        if (vues.contains(identite)) {
            return QStringLiteral("Deux sorties désignent le même fichier %1 : rien n'est écrit.")
                .arg(sortie);
        }
        vues << identite;
    }
    return std::nullopt;
}
