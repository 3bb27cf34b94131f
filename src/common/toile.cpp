/*
 * Draws lines, rectangles and text on a QImage. Lines, fills and frames write straight into pixel
 * memory after refreshing its address, while clearing and text go through Qt. Only ligneVers moves
 * the current position here, so successive calls chain into a polyline.
 */
#include "common/toile.h"

#include <QPainter>
#include <cstdlib>

void Toile::effacer(QColor fond) {
    image_.fill(fond);
}

void Toile::ligneVers(int x, int y) {
    relirePixels();
    // Bresenham entier : chaque pixel du segment sauf celui d'arrivée.
    int x0 = position_.x();
    int y0 = position_.y();
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    // From (0, 0) to (3, 1), dx = 3, dy = -1 and the error starts at 2: the pixels drawn are (0,
    // 0), (1, 0) and (2, 1).
    int erreur = dx + dy;
    while (x0 != x || y0 != y) {
        point(x0, y0);
        const int e2 = 2 * erreur;
        if (e2 >= dy) {
            erreur += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            erreur += dx;
            y0 += sy;
        }
    }
    position_ = QPoint(x, y);
}

void Toile::rectangle(int g, int h, int d, int b) {
    if (d <= g || b <= h) {
        return;
    }
    relirePixels();
    // The fill loop has no bounds test, unlike point(), so the zone is clipped to the image first.
    const QRect zone = QRect(QPoint(g, h), QPoint(d - 1, b - 1)).intersected(image_.rect());
    for (int ligne = zone.top(); ligne <= zone.bottom(); ++ligne) {
        QRgb* pixels = reinterpret_cast<QRgb*>(pixels_ + ligne * pas_);
        for (int colonne = zone.left(); colonne <= zone.right(); ++colonne) {
            pixels[colonne] = pinceau_.rgb();
        }
    }
    // Drawn last, so that the outline covers the edge of the fill.
    cadre(g, h, d, b);
}

void Toile::cadre(int g, int h, int d, int b) {
    if (d <= g || b <= h) {
        return;
    }
    relirePixels();
    for (int x = g; x < d; ++x) {
        point(x, h);
        point(x, b - 1);
    }
    for (int y = h; y < b; ++y) {
        point(g, y);
        point(d - 1, y);
    }
}

void Toile::texte(int x, int y, const QString& texte, const QFont& police, QColor couleur) {
    QPainter peintre(&image_);
    peintre.setFont(police);
    peintre.setPen(couleur);
    peintre.setBackgroundMode(Qt::OpaqueMode);
    peintre.setBackground(pinceau_);
    // Le peintre d'une image de haute densité compte en pixels logiques : (x, y), en
    // pixels de l'image, y est ramené ; le texte est rendu aux pixels de l'image.
    const qreal densite = image_.devicePixelRatio();
    if (densite == 1) {
        // drawText expects the baseline, so the ascent is added to make y the top of the text.
        peintre.drawText(QPoint(x, y + peintre.fontMetrics().ascent()), texte);
    } else {
        // At density 2, (100, 40) becomes (50, 20) before the ascent, already in logical pixels,
        // is added.
        peintre.drawText(QPointF(x / densite, y / densite + peintre.fontMetrics().ascent()), texte);
    }
}
