// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/geometrie_sonagramme.h"

#include "sonagramme/calcul_sonagramme.h"

#include <algorithm>
#include <cmath>

// Converts between image pixels and the time, frequency and level of a spectrogram. The layout
// stacks one or two bands with a colour bar on their right, and the conversions work from those
// rectangles. PointSous chains the inverse steps: abscissa to time, time to nearest frame, height
// to bin, then it reads the level there.
GeometrieSonagramme Disposition(QSize taille, int voies) {
    GeometrieSonagramme g;
    g.voies = std::clamp(voies, 1, 2);
    const int largeur = std::max(1, taille.width() - MargeGauche - MargeDroite);
    const int disponible = taille.height() - MargeHaut - MargeBas - (g.voies - 1) * EcartVoies;
    // At least 1, like the width, because the conversions divide by both. Height 400 with two
    // channels: 400 − 22 − 40 − 24 = 314, so 157 each.
    const int hauteur = std::max(1, disponible / g.voies);
    for (int v = 0; v < g.voies; ++v) {
        g.bandes[static_cast<std::size_t>(v)] =
            QRect(MargeGauche, MargeHaut + v * (hauteur + EcartVoies), largeur, hauteur);
    }
    const QRect& premiere = g.bandes[0];
    const QRect& derniere = g.bandes[static_cast<std::size_t>(g.voies - 1)];
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to span all bands.
    g.barre =
        QRect(premiere.right() + 14, premiere.top(), 14, derniere.bottom() - premiere.top() + 1);
    return g;
}

QSize TailleImage(int largeurBande, int hauteurBande, int voies) {
    return {largeurBande + MargeGauche + MargeDroite,
            voies * hauteurBande + (voies - 1) * EcartVoies + MargeHaut + MargeBas};
}

double AbscisseDeTemps(const GeometrieSonagramme& g, const Sonagramme& s, double temps) {
    // The first band serves for every channel, since all share the same left edge and width.
    const QRect& b = g.bandes[0];
    return b.left() + temps / s.duree() * b.width();
}

double TempsDAbscisse(const GeometrieSonagramme& g, const Sonagramme& s, double x) {
    const QRect& b = g.bandes[0];
    return (x - b.left()) / b.width() * s.duree();
}

double OrdonneeDeCase(const GeometrieSonagramme& g, const Sonagramme& s, int voie, double k) {
    const QRect& b = g.bandes[static_cast<std::size_t>(voie)];
    return b.top() + b.height() - k / s.cases * b.height();
}

int32_t TrameLaPlusProche(const Sonagramme& s, double temps) {
    // Frame f is centred on f·H + N/2, solved here for f. With N = 1024, H = 256 and sample 1000:
    // 488 / 256 ≈ 1.9, so frame 2.
    const double position = (temps * s.freqEchant - s.reglages.taille / 2.0) / s.reglages.pas;
    return static_cast<int32_t>(
        std::clamp(std::round(position), 0.0, static_cast<double>(std::max(s.trames - 1, 0))));
}

std::optional<PointSonagramme> PointSous(const GeometrieSonagramme& g, const Sonagramme& s,
                                         QPoint p) {
    for (int v = 0; v < g.voies && v < s.voies; ++v) {
        const QRect& b = g.bandes[static_cast<std::size_t>(v)];
        if (!b.contains(p) || s.trames == 0) {
            continue;
        }
        PointSonagramme point;
        point.voie = v;
        point.temps = TempsDAbscisse(g, s, p.x() + 0.5);
        point.trame = TrameLaPlusProche(s, point.temps);
        // Measured at the pixel centre: the bottom row of a band gives 0.5, not 0.
        const double depuisBas = b.top() + b.height() - (p.y() + 0.5);
        point.indiceCase =
            std::clamp(static_cast<int>(depuisBas / b.height() * s.cases), 0, s.cases - 1);
        point.frequence = s.frequenceCase(point.indiceCase);
        point.niveau = s.niveau(v, point.trame, point.indiceCase);
        return point;
    }
    return std::nullopt;
}
