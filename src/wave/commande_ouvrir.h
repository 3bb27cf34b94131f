#pragma once

struct EtatAnalyse;
class Fenetre;

// Commande « &Ouvrir signal (*.wav) ».
void Ouvrir1Click(EtatAnalyse& etat, Fenetre& fenetre);
