/*
 * Declares the quit command, which takes its state and window by reference.
 */
#pragma once

struct EtatAnalyse;
class Fenetre;

// Commande « &Quitter ».
void Quitter1Click(EtatAnalyse& etat, Fenetre& fenetre);
