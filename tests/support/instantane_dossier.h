#pragma once

#include "support/fichiers_test.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>

// Tout ce que contient un dossier, sous-dossiers et fichiers cachés compris : pour un lien
// sa cible, pour un fichier ordinaire ses octets, pour le reste son genre. Deux instantanés
// égaux disent qu'aucun octet d'aucun fichier n'a changé, ni aucun lien.
using InstantaneDossier = QMap<QString, QByteArray>;

inline InstantaneDossier Instantane(const QString& racine) {
    InstantaneDossier contenu;
    QDirIterator i(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString chemin = i.next();
        const QFileInfo info = i.fileInfo();
        const QString nom = chemin.mid(racine.size() + 1);
        if (info.isSymLink()) {
            contenu[nom] = "lien -> " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            contenu[nom] = "dossier";
        } else if (info.isFile()) {
            contenu[nom] = LireFichier(chemin);
        } else {
            contenu[nom] = "spécial";
        }
    }
    return contenu;
}
