// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre_sonagramme/vue_sonagramme.h"

#include "sonagramme/calcul_sonagramme.h"

#include <QMouseEvent>
#include <QPainter>

VueSonagramme::VueSonagramme(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VueSonagramme"));
    // Without tracking, Qt sends move events only while a button is held, and surSurvol would stay
    // silent during a simple hover.
    setMouseTracking(true);
    setMinimumSize(320, 200);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::CrossCursor);
}

// Redraws even when given the pointer it already holds, because the caller may have changed the
// settings inside the shared object.
void VueSonagramme::definirSonagramme(std::shared_ptr<const Sonagramme> sonagramme) {
    sonagramme_ = std::move(sonagramme);
    redessiner();
}

void VueSonagramme::definirPalette(Palette palette) {
    palette_ = palette;
    redessiner();
}

void VueSonagramme::definirSeparateur(QChar separateur) {
    separateur_ = separateur;
    redessiner();
}

void VueSonagramme::definirReperes(const ReperesSonagramme& reperes) {
    // Compared before the replacement, so identical marks cause no repaint.
    const bool change = reperes != reperes_;
    reperes_ = reperes;
    if (change) {
        update(); // les repères seuls : l'image reste
    }
}

GeometrieSonagramme VueSonagramme::geometrie() const {
    // Without a sonagram, one channel is assumed so that the layout stays defined.
    return Disposition(size(), sonagramme_ ? sonagramme_->voies : 1);
}

std::optional<PointSonagramme> VueSonagramme::pointSous(QPoint p) const {
    if (!sonagramme_) {
        return std::nullopt;
    }
    return PointSous(geometrie(), *sonagramme_, p);
}

void VueSonagramme::redessiner() {
    if (sonagramme_) {
        // Drawn at the same size() that geometrie() uses, so the image, the marks and the point
        // under the pointer agree.
        image_ = DessinerSonagramme(*sonagramme_, size(), palette_, separateur_);
    } else {
        image_ = QImage();
    }
    update();
}

void VueSonagramme::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    // With nothing to show, the background filled by Qt is left as it is.
    if (image_.isNull() || !sonagramme_) {
        return;
    }
    peintre.drawImage(0, 0, image_);
    DessinerReperes(peintre, geometrie(), *sonagramme_, reperes_);
}

void VueSonagramme::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    redessiner();
}

void VueSonagramme::mousePressEvent(QMouseEvent* evenement) {
    const std::optional<PointSonagramme> point = pointSous(evenement->position().toPoint());
    // Calling an empty std::function throws, hence the test of surClic along with the button and
    // the point.
    if (evenement->button() == Qt::LeftButton && point && surClic) {
        surClic(point->temps);
    }
}

void VueSonagramme::mouseMoveEvent(QMouseEvent* evenement) {
    if (surSurvol) {
        surSurvol(pointSous(evenement->position().toPoint()));
    }
}

void VueSonagramme::leaveEvent(QEvent*) {
    if (surSurvol) {
        // An empty point tells the listener that the pointer is no longer over the view.
        surSurvol(std::nullopt);
    }
}
