#pragma once

#include <QString>

// QFileInfo rend un chemin relatif absolu en passant par le codage du système, ce qui perd les
// octets portés par un nom (voir common/nom_systeme.h), et QDir::currentPath perd ceux du
// dossier courant. Ces fonctions font le même calcul sans rien perdre ; pour des noms en UTF-8,
// elles rendent exactement ce que rend Qt.

// Le dossier courant, lu par getcwd(3) ; QDir::currentPath() si getcwd échoue.
QString DossierCourant();

// Comme QFileInfo::absoluteFilePath : chemin absolu, « . » et « .. » résolus sur le texte.
QString CheminAbsolu(const QString& chemin);

// Comme QFileInfo::canonicalFilePath : liens et « .. » résolus sur le disque (realpath(3)),
// ou vide si le chemin n'existe pas.
QString CheminReel(const QString& chemin);
