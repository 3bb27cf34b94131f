#pragma once

#include <QString>

// Texte de l'erreur d'un chemin qui n'est pas un fichier ordinaire (tube, prise, périphérique,
// dossier, ou lien là où aucun n'est suivi), sans point final.
QString TexteNonOrdinaire(const QString& chemin);

// Lance l'ErreurSignalee de l'échec numeroErreur sur chemin : comme Echec, sauf qu'un nom
// absent dont Qt a perdu des octets (rendu par une boîte de fichiers) est dit illisible.
[[noreturn]] void EchecDuChemin(const QString& chemin, int numeroErreur);

// Ouvre chemin avec les drapeaux d'open(2) sans jamais attendre (un tube sans écrivain
// bloquerait), puis vérifie que c'est un fichier ordinaire avant tout accès à son contenu.
// Rend le descripteur, en mode bloquant ordinaire. Lève ErreurSignalee avec le texte
// français de l'erreur ; avec O_NOFOLLOW, un lien symbolique est refusé comme non ordinaire.
int OuvrirFichierOrdinaire(const QString& chemin, int drapeaux, unsigned droits = 0666);
