#include "fourier/commande_tfr.h"

void LanceTFRClick(EtatAnalyse&, Fenetre&) {}
