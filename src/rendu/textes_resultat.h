#pragma once

#include <QString>

class Fenetre;

// Textes des champs de la fenêtre principale que montre l'en-tête de l'image (sans Qt Gui :
// le lot les prend avant de confier le dessin à son module).
struct TextesResultat {
    QString NomWave;
    QString Ana1;    // premier point (entier décimal attendu)
    QString AnaLong; // N (entier décimal attendu)
    QString FrEch;   // fréquence d'échantillonnage en Hz (entier décimal attendu)
    QString NbCanaux;
    QString Dyn;
};

// Ces textes tels que la fenêtre (ou une fenêtre sans écran) les montre.
TextesResultat TextesDesChamps(const Fenetre& fenetre);
