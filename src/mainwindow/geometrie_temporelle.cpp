/*
 * Turns samples and frame intervals into pixel positions, and draws the segments that join
 * neighbouring points. Ordinates stay in 64 bits until they are known to be near the image; only
 * then are they narrowed to int for the Toile. Distant one-column segments go through
 * TracerSegmentEnColonnes, which clips them, and wider ones have their ends clamped.
 */
#include "mainwindow/geometrie_temporelle.h"

#include "common/arrondi.h"
#include "common/toile.h"

#include <algorithm>

namespace {

// Colonne x, lignes a à b comprises, rognées à l'image.
void Colonne(Toile& toile, int x, int64_t a, int64_t b, int hauteur) {
    const int64_t haut = std::max<int64_t>(std::min(a, b), 0);
    const int64_t bas = std::min<int64_t>(std::max(a, b), hauteur - 1);
    if (haut > bas) {
        return;
    }
    toile.deplacerA(x, static_cast<int>(haut));
    // ligneVers leaves out its end point, so the + 1 is what draws row bas.
    toile.ligneVers(x, static_cast<int>(bas) + 1);
}

} // namespace

int64_t OrdonneeEchantillon(int32_t s, int h, int32_t crete) {
    const double echelle = crete > 0 ? crete : 1;
    // With s = -32768, h = 100 and crete = 1, the row is 3276900, far below any image.
    const double produit = static_cast<double>(static_cast<int64_t>(s) * h);
    return ArrondiPair(static_cast<double>(h) - produit / echelle);
}

BandeAnalyse CalculerBande(int32_t v, int32_t largeur, int32_t debutAna, int32_t finAna) {
    BandeAnalyse b;
    // Frame v + 1 sits at column 10. With v = 0 and debutAna = 101, gauche is 110, the column of
    // frame 101.
    b.gauche = v + 1 < debutAna ? debutAna - v + 9 : 10;
    b.droite = v + 1 + largeur > finAna ? finAna - v + 9 : largeur + 10;
    b.visible = v + 1 + largeur >= debutAna && v + 1 <= finAna;
    return b;
}

void TracerSegmentEnColonnes(Toile& toile, int x, int64_t y0, int64_t y1, int hauteur) {
    // La ligne de la toile d'un pas horizontal donne ses ⌈D/2⌉ premiers pixels à la colonne
    // de départ (un seul si D = 0) et les suivants, jusqu'avant l'arrivée, à la suivante.
    const int64_t d = y1 >= y0 ? y1 - y0 : y0 - y1;
    const int64_t pas = y1 >= y0 ? 1 : -1;
    // From 10 to 15, d = 5 and premiers = 3: rows 10 to 12 go in column x, rows 13 and 14 in
    // column x + 1.
    const int64_t premiers = d == 0 ? 1 : (d + 1) / 2;
    Colonne(toile, x, y0, y0 + (premiers - 1) * pas, hauteur);
    if (d > premiers) {
        Colonne(toile, x + 1, y0 + premiers * pas, y1 - pas, hauteur);
    }
}

void TracerSegment(Toile& toile, int x, int64_t y0, int64_t y1, int hauteur) {
    const int64_t limite = 4 * static_cast<int64_t>(hauteur) + 64;
    if (y0 < -limite || y0 > limite || y1 < -limite || y1 > limite) {
        TracerSegmentEnColonnes(toile, x, y0, y1, hauteur);
        return;
    }
    toile.deplacerA(x, static_cast<int>(y0));
    toile.ligneVers(x + 1, static_cast<int>(y1));
}

void TracerSegment(Toile& toile, int x0, int x1, int64_t y0, int64_t y1, int hauteur) {
    if (x1 == x0 + 1) {
        TracerSegment(toile, x0, y0, y1, hauteur);
        return;
    }
    const int64_t limite = 4 * static_cast<int64_t>(hauteur) + 64;
    // Clamping an end changes the slope of the segment.
    toile.deplacerA(x0, static_cast<int>(std::clamp(y0, -limite, limite)));
    toile.ligneVers(x1, static_cast<int>(std::clamp(y1, -limite, limite)));
}
