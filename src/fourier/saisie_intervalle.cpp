#include "fourier/saisie_intervalle.h"

void Ana1Change(EtatAnalyse&, Fenetre&) {}
void ExpoChange(EtatAnalyse&, Fenetre&) {}
void Ana1Click(EtatAnalyse&, Fenetre&) {}
void ExpoClick(EtatAnalyse&, Fenetre&) {}
