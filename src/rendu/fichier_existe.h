#pragma once

#include "common/nom_systeme.h"

#include <QString>
#include <sys/stat.h>

// Un fichier de ce nom existe (un dossier ne compte pas) : la question d'écrasement
// ne porte que sur un fichier. Un lien symbolique compte, même sans cible : l'écriture
// passe par lui et créerait ou remplacerait sa cible. Le nom est pris à ses octets.
inline bool FichierExiste(const QString& chemin) {
    const QByteArray octets = OctetsDuNom(chemin);
    struct stat infos {};
    if (::lstat(octets.constData(), &infos) != 0) {
        return false;
    }
    if (S_ISLNK(infos.st_mode) && ::stat(octets.constData(), &infos) != 0) {
        return true; // lien pendant ou en boucle
    }
    return !S_ISDIR(infos.st_mode);
}
