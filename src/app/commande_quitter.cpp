#include "app/commande_quitter.h"

void Quitter1Click(EtatAnalyse&, Fenetre&) {}
