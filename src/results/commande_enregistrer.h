#pragma once

struct EtatAnalyse;
class Fenetre;

// « Enregistrer &transformée (*.csv) » et « Enregistrer trans&formée sous... ».
void Enregistrer1Click(EtatAnalyse& etat, Fenetre& fenetre);
void SaveAsClick(EtatAnalyse& etat, Fenetre& fenetre);
