#pragma once

struct EtatAnalyse;
class Fenetre;

// Bouton « Lancer la transformation de Fourier ».
void LanceTFRClick(EtatAnalyse& etat, Fenetre& fenetre);
