#include "results/commande_enregistrer.h"

void Enregistrer1Click(EtatAnalyse&, Fenetre&) {}
void SaveAsClick(EtatAnalyse&, Fenetre&) {}
