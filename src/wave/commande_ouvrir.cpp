#include "wave/commande_ouvrir.h"

void Ouvrir1Click(EtatAnalyse&, Fenetre&) {}
