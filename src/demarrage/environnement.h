#pragma once

#include <QString>

// Qt se plaint d'un XDG_RUNTIME_DIR absent (cas de root) : en fournit un, privé.
// À appeler avant de créer l'application Qt.
void PreparerRepertoireExecution();

// Dossier d'exécution privé sous dossierTemporaire : sonagrix-xdg-UID s'il est un vrai
// dossier de l'utilisateur, de droits 0700 ; sinon (dossier d'un autre, lien, droits ouverts,
// fichier) un dossier neuf au nom tiré au hasard. Vide si rien ne peut être créé.
QString RepertoireExecutionPrive(const QString& dossierTemporaire);
