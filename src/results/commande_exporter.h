#pragma once

struct EtatAnalyse;
class Fenetre;

// « E&xporter BMP » : nomme l'image d'après le signal et montre la fenêtre de résultats.
void ExporterBMPClick(EtatAnalyse& etat, Fenetre& fenetre);
