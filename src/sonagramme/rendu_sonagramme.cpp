// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/rendu_sonagramme.h"

#include "common/format_nombre.h"
#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/niveaux_sonagramme.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int LargeurLotMin = 256;
constexpr int LargeurLotMax = 4096;
constexpr int HauteurLotMin = 129;
constexpr int HauteurLotMax = 1025;
constexpr int ChiffresTextes = 7;

// The size is in pixels, not points, so the text keeps fitting the fixed label boxes whatever the
// screen resolution.
QFont PoliceAxes() {
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    return police;
}

// Pas de graduation 1, 2 ou 5 × 10^k : au moins ecart pixels entre deux traits.
double PasGraduation(double etendue, int pixels, int ecart) {
    // brut is the smallest step that spans ecart pixels. For 90 dB over 400 pixels and ecart 30 it
    // is 6.75: 1, 2 and 5 fall short, so the step is 10. etendue must be above 0, since a step of
    // 0 would keep the graduation loops from ending.
    const double brut = etendue * ecart / std::max(pixels, 1);
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    for (const double facteur : {1.0, 2.0, 5.0}) {
        if (facteur * puissance >= brut) {
            return facteur * puissance;
        }
    }
    return 10 * puissance;
}

void DessinerEchelle(QPainter& peintre, const GeometrieSonagramme& g, const Sonagramme& s,
                     const std::array<QRgb, TeintesPalette>& teintes, QChar separateur) {
    const QRect& r = g.barre;
    for (int y = 0; y < r.height(); ++y) {
        // The top row has t = 1 and takes shade 255, the bottom row t = 0 and shade 0; the max
        // avoids a division by zero when the bar is one row high.
        const double t = 1.0 - static_cast<double>(y) / std::max(r.height() - 1, 1);
        peintre.setPen(
            QColor(teintes[static_cast<std::size_t>(std::lround(t * (TeintesPalette - 1)))]));
        peintre.drawLine(r.left(), r.top() + y, r.right(), r.top() + y);
    }
    peintre.setPen(Qt::black);
    // With a one-pixel pen, drawRect reaches one pixel beyond the width and height, so the
    // rectangle is shrunk to keep the outline inside the bar.
    peintre.drawRect(r.adjusted(0, 0, -1, -1));
    const int dynamique = s.reglages.dynamique;
    const double pas = PasGraduation(dynamique, r.height(), 30);
    // Ticks start at 0 dB and go down; the small margin keeps the last one when rounding carries
    // it just past −dynamique. With 90 dB and a step of 20 the last tick is −80.
    for (double db = 0; db >= -dynamique - 1e-9; db -= pas) {
        const int y = r.top() + static_cast<int>(std::lround(-db / dynamique * (r.height() - 1)));
        peintre.drawLine(r.right() + 1, y, r.right() + 4, y);
        peintre.drawText(QRect(r.right() + 6, y - 8, 60, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         FormatNombre(db, ChiffresTextes, separateur));
    }
    peintre.drawText(QRect(r.left() - 10, r.top() - MargeHaut, 60, MargeHaut),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Niveau (dB)"));
}

void DessinerAxes(QPainter& peintre, const GeometrieSonagramme& g, const Sonagramme& s,
                  QChar separateur) {
    peintre.setPen(Qt::black);
    const double nyquist = s.freqEchant / 2.0;
    // The step comes from the height of the first band and serves every channel, so their
    // graduations match.
    const double pasF = PasGraduation(nyquist, g.bandes[0].height(), 28);
    for (int v = 0; v < g.voies; ++v) {
        const QRect& b = g.bandes[static_cast<std::size_t>(v)];
        // This outline runs one pixel outside the band on each side and so hides none of the
        // levels.
        peintre.drawRect(b.adjusted(-1, -1, 0, 0));
        if (g.voies == 2) {
            peintre.drawText(QRect(b.left(), b.top() - MargeHaut, 200, MargeHaut),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("Canal %1").arg(v + 1));
        }
        for (double f = 0; f <= nyquist + 1e-9; f += pasF) {
            // The frequency becomes a fractional bin index, f · N / Fe, plus half a bin: 1000 Hz
            // at 44100 Hz with N = 1024 gives 23.22 + 0.5.
            const int y = static_cast<int>(
                std::lround(OrdonneeDeCase(g, s, v, f * s.reglages.taille / s.freqEchant + 0.5)));
            peintre.drawLine(b.left() - 5, y, b.left() - 2, y);
            peintre.drawText(QRect(0, y - 8, b.left() - 7, 16), Qt::AlignRight | Qt::AlignVCenter,
                             FormatNombre(f, ChiffresTextes, separateur));
        }
    }
    // The channels share one time axis, drawn under the last band only.
    const QRect& bas = g.bandes[static_cast<std::size_t>(g.voies - 1)];
    const double pasT = PasGraduation(s.duree(), bas.width(), 70);
    for (double t = 0; t <= s.duree() + 1e-12; t += pasT) {
        const int x = static_cast<int>(std::lround(AbscisseDeTemps(g, s, t)));
        peintre.drawLine(x, bas.bottom() + 2, x, bas.bottom() + 5);
        peintre.drawText(QRect(x - 40, bas.bottom() + 6, 80, 14), Qt::AlignHCenter | Qt::AlignTop,
                         FormatNombre(t, ChiffresTextes, separateur));
    }
    peintre.drawText(QRect(bas.left(), bas.bottom() + 22, bas.width(), 16), Qt::AlignHCenter,
                     QStringLiteral("Temps (s)"));
    // The rotation must be undone here, because DessinerEchelle goes on drawing with the same
    // painter.
    peintre.save();
    peintre.translate(10, g.bandes[0].top() + (bas.bottom() - g.bandes[0].top()) / 2);
    peintre.rotate(-90);
    peintre.drawText(QRect(-100, -8, 200, 16), Qt::AlignCenter, QStringLiteral("Fréquence (Hz)"));
    peintre.restore();
}

} // namespace

QImage DessinerSonagramme(const Sonagramme& s, QSize taille, Palette palette,
                          QChar separateurDecimal) {
    // An empty or invalid size becomes at least 1 × 1, so a null image below does not come from
    // the requested size.
    QImage image(taille.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (image.isNull()) {
        return image; // mémoire refusée : une image nulle, que les codeurs refusent
    }
    const GeometrieSonagramme g = Disposition(image.size(), s.voies);
    const std::array<QRgb, TeintesPalette> teintes = TeintesDe(palette);
    const bool signal = s.freqEchant > 0 && s.nbEch > 0;
    PeindreFondEtNiveaux(image, g, s, teintes, signal);
    // The axes divide by freqEchant and need a range above zero, so without a signal the image
    // stops at its background.
    if (!signal) {
        return image;
    }
    QPainter peintre(&image);
    peintre.setFont(PoliceAxes());
    DessinerAxes(peintre, g, s, separateurDecimal);
    DessinerEchelle(peintre, g, s, teintes, separateurDecimal);
    return image;
}

void PreparerPoliceAxes() {
    // Measuring text makes Qt find and load the font now; the width itself is not used.
    QFontMetrics(PoliceAxes()).horizontalAdvance(QStringLiteral("0123456789"));
}

QSize TailleImageLot(const Sonagramme& s) {
    // 100 frames and 513 bins ask for an area of 256 × 513; zero channels count as one.
    return TailleImage(std::clamp(s.trames, LargeurLotMin, LargeurLotMax),
                       std::clamp(s.cases, HauteurLotMin, HauteurLotMax), std::max(s.voies, 1));
}

void DessinerReperes(QPainter& peintre, const GeometrieSonagramme& g, const Sonagramme& s,
                     const ReperesSonagramme& reperes) {
    if (s.freqEchant <= 0 || s.nbEch <= 0) {
        return;
    }
    // Trame j (de 1) : de (j − 1) / Fe à j / Fe.
    const auto x = [&](int32_t trame) {
        return static_cast<int>(
            std::lround(AbscisseDeTemps(g, s, static_cast<double>(trame) / s.freqEchant)));
    };
    const QColor cyan(0, 255, 255);
    for (int v = 0; v < g.voies; ++v) {
        const QRect& b = g.bandes[static_cast<std::size_t>(v)];
        peintre.save();
        // The clip keeps marks that fall outside the band off the axes and titles; save and
        // restore give the caller back its own clip and pen.
        peintre.setClipRect(b);
        // Frames count from 1, so the default 0 means there is no interval to show.
        if (reperes.finAna >= reperes.debutAna && reperes.debutAna > 0) {
            // The left edge is the end of the frame before: frames 1 to 4096 at 8000 Hz cover 0 to
            // 0.512 s.
            const int g0 = x(reperes.debutAna - 1);
            // d0 lies just past the last column; forcing it beyond g0 keeps a very short interval
            // visible as one column.
            const int d0 = std::max(x(reperes.finAna), g0 + 1);
            peintre.fillRect(QRect(g0, b.top(), d0 - g0, b.height()), QColor(0, 255, 255, 70));
            peintre.setPen(cyan);
            peintre.drawLine(g0, b.top(), g0, b.bottom());
            peintre.drawLine(d0 - 1, b.top(), d0 - 1, b.bottom());
        }
        if (reperes.derniereVue >= reperes.premiereVue && reperes.premiereVue > 0) {
            peintre.setPen(QPen(Qt::white, 1, Qt::DashLine));
            // The right-hand line is moved back one pixel, onto the last column of the range.
            for (const int xv : {x(reperes.premiereVue - 1), x(reperes.derniereVue) - 1}) {
                peintre.drawLine(xv, b.top(), xv, b.bottom());
            }
        }
        peintre.restore();
    }
}
