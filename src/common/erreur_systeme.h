#pragma once

#include <QString>

// Texte français d'une erreur du système de fichiers (errno), sans point final :
// « Fichier introuvable », « Accès au fichier refusé »…
QString TexteErreurSysteme(int numeroErreur);

// Lance l'ErreurSignalee de ce texte : Echec(errno) après un appel système manqué.
[[noreturn]] void Echec(int numeroErreur);
