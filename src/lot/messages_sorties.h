#pragma once

#include <QString>

// Messages d'une sortie du lot, communs aux deux formes.
// Fichier présent qui n'est pas remplacé sans --ecraser (code 2).
QString TexteExisteDeja(const QString& chemin);
// Écriture qui a échoué, erreur : le texte français du système (code 1).
QString TexteEcritureImpossible(const QString& chemin, const QString& erreur);
