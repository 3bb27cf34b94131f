#pragma once

#include "rendu/textes_resultat.h"

#include <QChar>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

struct EtatAnalyse;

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
