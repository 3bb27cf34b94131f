#pragma once

#include <QByteArray>
#include <QString>

// Remplace le contenu de chemin par octets à travers QSaveFile : un lien symbolique est
// suivi et gardé, le fichier nouveau n'apparaît qu'entier, et un fichier existant reste
// intact en cas d'échec. Seule exception : dans un dossier où rien ne peut être créé, un
// fichier modifiable est récrit sur place (RecrireSurPlace : place réservée d'abord, un disque
// plein le laisse intact ; un arrêt brutal pendant l'écriture, lui, laisse un mélange).
// Les droits d'un fichier remplacé sont gardés.
// Lève ErreurSignalee avec le texte français de l'erreur.
void EcrireFichierRemplace(const QString& chemin, const QByteArray& octets);
