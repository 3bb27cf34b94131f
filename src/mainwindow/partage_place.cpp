/*
 * Computes heights, widths and rectangles for the main window from sizes alone, with integer
 * arithmetic and no stored state.
 */
#include "mainwindow/partage_place.h"

#include <algorithm>

HauteursDomaines PartagerHauteur(int hauteur) {
    const int surplus = hauteur - HauteurSignauxDessin - HauteurFourierDessin;
    if (surplus <= 0) {
        return {std::max(HauteurSignauxMinimale, HauteurSignauxDessin + surplus),
                HauteurFourierDessin};
    }
    // Subtracting the rounded half keeps the sum exact: for 371 the surplus is 5, giving 137 and
    // 234.
    return {HauteurSignauxDessin + surplus / 2, HauteurFourierDessin + surplus - surplus / 2};
}

int LargeurCanal(int largeurGroupe) {
    return std::max(385, (largeurGroupe - 12) / 2);
}

HauteursFrequence PartagerCanalFrequence(int hauteurBoite) {
    const int surplus = std::max(0, hauteurBoite - 195);
    const int module = 98 + surplus - surplus / 2;
    // At 200 pixels, module is 101 and phase takes 200 - 17 - 101 = 82.
    return {module, std::max(0, hauteurBoite - 17 - module)};
}

QRect RectangleBarreBord(int largeurPanneau) {
    return {64, 0, largeurPanneau - 124, 17};
}

QRect RectangleChampDroit(int largeurPanneau) {
    return {largeurPanneau - 61, 0, 65, 21};
}
