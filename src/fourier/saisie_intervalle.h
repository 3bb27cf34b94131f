#pragma once

struct EtatAnalyse;
class Fenetre;

// Gestionnaires des champs Ana1 (premier point) et Expo (exposant de la longueur).
void Ana1Change(EtatAnalyse& etat, Fenetre& fenetre);
void ExpoChange(EtatAnalyse& etat, Fenetre& fenetre);
void Ana1Click(EtatAnalyse& etat, Fenetre& fenetre);
void ExpoClick(EtatAnalyse& etat, Fenetre& fenetre);
