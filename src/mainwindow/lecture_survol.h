#pragma once

#include <QString>

struct EtatAnalyse;

// Infobulle d'une vue temporelle : trame sous l'abscisse x et l'échantillon de chaque
// canal ; vide hors de la courbe ou sans signal.
QString SurvolTemps(const EtatAnalyse& etat, int x, int tramesParColonne = 1);

// Infobulle d'une vue fréquentielle du canal 1 ou 2 : case la plus proche de x, numérotée
// avec son signe depuis la fréquence nulle, sa fréquence, parties réelle et imaginaire, module et
// phase, et en décibels son niveau ; vide hors des cases tracées.
QString SurvolFrequence(const EtatAnalyse& etat, int canal, int x, int largeurVue, int position);
