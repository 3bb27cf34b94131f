#pragma once

#include <QString>

struct EtatAnalyse;
class Fenetre;

// Mémoire de la boîte « Enregistrer sous » : comme une boîte de dialogue posée sur la
// fenêtre principale, elle vit autant que celle-ci et se rouvre sur le dernier nom choisi.
struct BoiteEnregistrerSous {
    QString dernierNom; // vide avant le premier choix
};

// « Enregistrer &transformée (*.csv) » et « Enregistrer trans&formée sous... ».
// Chacune peut lancer l'autre ; un fichier qui ne peut être écrit laisse l'ancien intact
// et l'erreur remonte au rapport général.
void Enregistrer1Click(EtatAnalyse& etat, Fenetre& fenetre, BoiteEnregistrerSous& boite);
void SaveAsClick(EtatAnalyse& etat, Fenetre& fenetre, BoiteEnregistrerSous& boite);
