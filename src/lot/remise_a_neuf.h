#pragma once

struct EtatAnalyse;

// Remet l'état d'un travailleur du lot dans l'état d'un enregistrement neuf, sans réécrire
// les 4 Mo des tableaux d'échantillons : seules les trames que le lecteur a pu écrire
// (1 à NbPoints) y sont effacées, le reste est resté nul depuis l'allocation.
void RemettreANeuf(EtatAnalyse& etat);
