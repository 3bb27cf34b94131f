#pragma once

class QString;
struct EtatAnalyse;
class Fenetre;

// Commande « &Ouvrir signal (*.wav) ».
void Ouvrir1Click(EtatAnalyse& etat, Fenetre& fenetre);
// La même commande sur un chemin déjà connu (argument, fichier déposé) : tout se passe
// comme si ce chemin avait été choisi dans la boîte d'ouverture.
void OuvrirChemin(EtatAnalyse& etat, Fenetre& fenetre, const QString& chemin);
