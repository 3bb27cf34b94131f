#pragma once

#include <QString>

// Texte français d'une erreur du système de fichiers (errno), sans point final :
// « Fichier introuvable », « Accès au fichier refusé »…
QString TexteErreurSysteme(int numeroErreur);

// Charge d'avance la locale et le catalogue français des messages du système : quand tous les
// descripteurs sont pris, gettext ne peut plus ouvrir son catalogue et glibc répond en anglais.
// À appeler avant un travail qui peut épuiser les descripteurs (les travailleurs du lot).
void PreparerTextesDuSysteme();

// Lance l'ErreurSignalee de ce texte : Echec(errno) après un appel système manqué.
[[noreturn]] void Echec(int numeroErreur);
