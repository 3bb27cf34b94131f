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

// Le fichier que désigne chemin, liens suivis par leurs octets (readlink(2)), même jusqu'à une
// cible absente, comme le suit QSaveFile ; lui décode chaque cible en UTF-8 et en perdrait les
// octets bruts. Une cible relative l'est au dossier du lien ; au-delà de 40 liens, chemin tel
// quel (le système dira ELOOP).
QString CibleDesLiens(const QString& chemin);

// Le dossier du programme en cours, lu dans /proc/self/exe sous ses octets (comme
// QCoreApplication::applicationDirPath, qui les perdrait).
QString DossierExecutable();
