#pragma once

#include "state/fenetre.h"

#include <QString>

struct EtatAnalyse;

// Issue d'un gestionnaire de saisie : la valeur est retenue dans l'état, ou elle ne l'est
// pas et refus dit pourquoi à l'utilisateur (vide quand le champ est vide : rien n'est jugé).
struct IssueSaisie {
    bool retenue = false;
    QString refus;
};

// Gestionnaires des champs Ana1 (premier point) et Expo (exposant de la longueur).
IssueSaisie Ana1Change(EtatAnalyse& etat, Fenetre& fenetre);
IssueSaisie ExpoChange(EtatAnalyse& etat, Fenetre& fenetre);
void Ana1Click(EtatAnalyse& etat, Fenetre& fenetre);
void ExpoClick(EtatAnalyse& etat, Fenetre& fenetre);

// Le gestionnaire de changement d'un champ de saisie (Ana1, Expo), nul pour un autre champ :
// la fenêtre et le lot le prennent ici tous les deux.
using GestionnaireSaisie = IssueSaisie (*)(EtatAnalyse&, Fenetre&);
GestionnaireSaisie GestionnaireDeSaisie(Champ champ);
