#pragma once

#include <QString>
#include <QStringList>

// Nom du fichier d'aide, cherché d'abord dans le dossier de départ.
inline constexpr const char* NomFichierAide = "Sonag102.hlp";

// Dossiers où chercher la copie installée avec le programme : ../share/sonagrix à côté de
// l'exécutable (installation), puis exemples/ et le dossier de l'exécutable (construction).
QStringList DossiersAideInstallee(const QString& dossierExecutable);

// Premier fichier d'aide existant : dossier de départ, puis chacun des dossiers de secours.
// Texte vide si aucun n'existe.
QString TrouverFichierAide(const QString& repDepart, const QStringList& dossiersSecours);
