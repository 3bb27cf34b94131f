/*
 * Converts between frames, counted from 1, and view columns, counted from 0 and holding k frames
 * each, without keeping any state. Products with k are made in 64 bits, then bounded by the
 * signal.
 */
#include "mainwindow/zoom_temporel.h"

#include <algorithm>

int64_t TramesVisibles(int32_t largeur, int32_t k) {
    return (int64_t{largeur} + 1) * k;
}

int32_t EchelleToutLeSignal(int32_t nbPoints, int32_t largeur) {
    int32_t k = 1;
    // Smallest power of two that shows everything: for 10000 frames and a width of 599, 16 covers
    // 9600, so the result is 32.
    while (TramesVisibles(largeur, k) < nbPoints && k < (1 << 30)) {
        k *= 2;
    }
    return k;
}

int64_t DerniereTrameMontree(int32_t v, int32_t largeur, int32_t k, int32_t nbPoints) {
    return std::min<int64_t>(int64_t{v} + TramesVisibles(largeur, k), nbPoints);
}

int32_t DebutMaximal(int32_t nbPoints, int32_t largeur, int32_t k) {
    return static_cast<int32_t>(std::max<int64_t>(0, nbPoints - TramesVisibles(largeur, k)));
}

int32_t DebutAncre(int64_t t, int32_t c, int32_t k, int32_t nbPoints, int32_t largeur) {
    // For t = 1000, c = 50 and k = 4 the start is 799. Near either end the clamp wins and t may
    // land in another column.
    const int64_t v = t - 1 - int64_t{c} * k;
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, DebutMaximal(nbPoints, largeur, k)));
}

MinMax EnveloppeColonne(const PyramideMinMax& pyramide, int32_t v, int32_t k, int32_t c,
                        int32_t nbPoints) {
    const int64_t premiere = TrameDeColonne(v, k, c);
    // Taking in the previous column's last frame makes neighbouring strokes meet.
    const int64_t debut = std::max<int64_t>(1, c > 0 ? premiere - 1 : premiere);
    const int64_t fin = std::min<int64_t>(premiere + k - 1, nbPoints);
    return pyramide.minMax(static_cast<int32_t>(debut), static_cast<int32_t>(fin));
}

BandeAnalyse CalculerBandeZoom(int32_t v, int32_t largeur, int32_t k, int32_t debutAna,
                               int32_t finAna, int32_t nbPoints) {
    if (k == 1) {
        return CalculerBande(v, largeur, debutAna, finAna);
    }
    BandeAnalyse b;
    const int64_t premiere = int64_t{v} + 1;
    const int64_t derniere = DerniereTrameMontree(v, largeur, k, nbPoints);
    b.visible = debutAna <= derniere && finAna >= premiere;
    if (b.visible) {
        b.gauche = 10 + ColonneDeTrame(v, k, std::max<int64_t>(debutAna, premiere));
        // 11 makes the right edge exclusive, so a band within one column is still one wide.
        b.droite = 11 + ColonneDeTrame(v, k, std::min<int64_t>(finAna, derniere));
    }
    return b;
}
