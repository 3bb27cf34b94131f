#pragma once

#include <QChar>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

struct EtatAnalyse;
class Fenetre;

// Textes des champs de la fenêtre principale que montre l'en-tête de l'image.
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

// Les trois lignes encadrées de l'en-tête.
struct LignesEnTete {
    QString fichier;
    QString intervalle; // « ? » pour chaque temps qu'un champ non entier ou FrEch = 0 empêche
    QString tfr;
};

LignesEnTete ConstruireEnTete(const TextesResultat& textes, QChar separateur);

// Étiquette de la graduation située à pas × 64 cases de la fréquence nulle (pas < 0 à gauche).
QString EtiquetteGraduation(int pas, int32_t freqEchant, int32_t n, QChar separateur);

// Ordonnées des courbes : axe du module ou de la phase, en pixels ; maximum > 0.
int OrdonneeModule(int axe, float re, float im, float maximum);
// En décibels sous le maximum du canal : 0 dB à la hauteur du maximum linéaire, le plancher
// sur l'axe.
int OrdonneeDecibels(int axe, float re, float im, float maximum);
int OrdonneePhase(int axe, float phase);

// La police des textes de l'image : sans-serif par défaut, 10 points (15 pixels de haut).
QFont PoliceResultat();

// L'image de résultat, (N + 100) × 658, fond blanc : en-tête, axes, graduations et les
// courbes de module et de phase des deux canaux. Un canal 2 absent (signal mono) est plat.
// Séparateur décimal : celui des réglages régionaux de l'état.
QImage DessinerResultat(const EtatAnalyse& etat, const TextesResultat& textes);
