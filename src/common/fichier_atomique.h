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

// Crée chemin avec octets sans jamais remplacer quoi que ce soit : le fichier est écrit
// sans nom et mis sur le disque, puis lié à son nom (linkat), ce qui échoue si le nom a été
// pris entre-temps, même par un lien pendant. Rend faux dans ce cas, sans rien laisser.
// Lève ErreurSignalee avec le texte français de l'erreur (un dossier à ce nom : accès refusé).
bool CreerFichierNouveau(const QString& chemin, const QByteArray& octets);

// Pour la fenêtre, qui n'a demandé l'écrasement que d'un fichier présent : CreerFichierNouveau,
// et un nom pris entre-temps lève ErreurSignalee avec TexteCreeEntreTemps.
void EcrireFichierNeuf(const QString& chemin, const QByteArray& octets);
QString TexteCreeEntreTemps(const QString& chemin);
