#pragma once

#include "common/reglages_regionaux.h"

struct EtatAnalyse;

// Valeurs de départ d'une session, communes à la fenêtre et au traitement par lot : les
// réglages régionaux, aucun écrasement confirmé, une transformée réputée enregistrée, la vue
// au début du signal et la table des cosinus de la phase. Le journal n'en fait pas partie.
void PreparerEtatDepart(EtatAnalyse& etat, const ReglagesRegionaux& reglages);
