#pragma once

#include <QString>

// Texte français d'une erreur du système de fichiers (errno), sans point final :
// « Fichier introuvable », « Accès au fichier refusé »…
QString TexteErreurSysteme(int numeroErreur);
