#pragma once

struct EtatAnalyse;
struct EspaceTFR;
class Fenetre;

// Bouton « Lancer la transformation de Fourier ». Le brouillon garde d'un clic à l'autre
// sa table des angles, que le calcul ne refait que pour une autre longueur.
void LanceTFRClick(EtatAnalyse& etat, Fenetre& fenetre, EspaceTFR& espace);
// Même commande avec un brouillon du seul calcul (traitement par lot).
void LanceTFRClick(EtatAnalyse& etat, Fenetre& fenetre);
