#pragma once

#include <QFileInfo>
#include <QString>

// Un fichier de ce nom existe (un dossier ne compte pas) : la question d'écrasement
// ne porte que sur un fichier. Un lien symbolique compte, même sans cible : l'écriture
// passe par lui et créerait ou remplacerait sa cible.
inline bool FichierExiste(const QString& chemin) {
    const QFileInfo info(chemin);
    return (info.exists() || info.isSymLink()) && !info.isDir();
}
