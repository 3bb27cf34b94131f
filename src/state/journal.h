#pragma once

#include <QString>

struct EtatAnalyse;

// Crée (ou vide) le journal NomTrace et y écrit sa ligne de création.
// Lève ErreurSignalee si le fichier ne peut être créé.
void CreerTrace(EtatAnalyse& etat);

// Ajoute une entrée : une ligne datée, ou encadrée de deux lignes de 67 « = ».
// Le fichier est ouvert, écrit et refermé à chaque entrée ; un échec lève ErreurSignalee
// (« Fichier introuvable », « Accès au fichier refusé »…). Rien n'est écrit quand
// le journal est désactivé.
void EcrireTrace(const EtatAnalyse& etat, const QString& texte, bool encadre = false);
