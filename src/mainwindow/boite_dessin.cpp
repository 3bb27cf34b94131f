#include "mainwindow/boite_dessin.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

BoiteDessin::BoiteDessin(const QString& nomObjet, QWidget* parent) : QWidget(parent) {
    setObjectName(nomObjet);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(palette().color(QPalette::Window));
}

void BoiteDessin::effacer() {
    image_.fill(palette().color(QPalette::Window));
    ++version_;
    // Pas de repeinture immédiate : sous X chacune attend le serveur, et un tracé suit
    // aussitôt (la première peinture de la jauge, ou la fin de la commande, montre la boîte).
    update();
}

ToileDeBoite::~ToileDeBoite() {
    boite_.traceFini();
}

void BoiteDessin::traceFini() {
    ++version_;
    update();
}

void BoiteDessin::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.drawImage(0, 0, image_);
    versionPeinte_ = version_;
}

void BoiteDessin::resizeEvent(QResizeEvent*) {
    // Comme une vue sans mémoire : un changement de taille la laisse vide.
    image_ = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    image_.fill(palette().color(QPalette::Window));
}

void BoiteDessin::mousePressEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton && surClic) {
        surClic();
    }
}

bool BoiteDessin::event(QEvent* evenement) {
    if (evenement->type() == QEvent::ToolTip && surSurvol) {
        auto* aide = static_cast<QHelpEvent*>(evenement);
        const QString texte = surSurvol(aide->pos());
        if (texte.isEmpty()) {
            QToolTip::hideText();
            evenement->ignore();
        } else {
            QToolTip::showText(aide->globalPos(), texte, this);
        }
        return true;
    }
    return QWidget::event(evenement);
}
