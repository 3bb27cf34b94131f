#include "mainwindow/boite_dessin.h"

#include <QHelpEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>
#include <utility>

BoiteDessin::BoiteDessin(const QString& nomObjet, QWidget* parent) : QWidget(parent) {
    setObjectName(nomObjet);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(palette().color(QPalette::Window));
}

bool BoiteDessin::ajusterImage() {
    const qreal densite = devicePixelRatioF();
    const QSize taille(qMax(1, qCeil(width() * densite)), qMax(1, qCeil(height() * densite)));
    if (image_.size() == taille && image_.devicePixelRatio() == densite) {
        return false;
    }
    image_ = QImage(taille, QImage::Format_RGB32);
    image_.setDevicePixelRatio(densite);
    image_.fill(palette().color(QPalette::Window));
    ++version_;
    return true;
}

void BoiteDessin::verifierImage() {
    if (ajusterImage()) {
        emit imageRefaite();
    }
}

ToileDeBoite BoiteDessin::toile() {
    // Un tracé demandé avant l'événement de taille (boîte cachée) vise déjà la bonne taille.
    ajusterImage();
    return ToileDeBoite(image_, *this);
}

void BoiteDessin::effacer() {
    ajusterImage();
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
    if (image_.devicePixelRatio() != devicePixelRatioF()) {
        // Densité changée sans événement d'écran : le tracé est refait hors de la peinture.
        QMetaObject::invokeMethod(
            this, [this] { verifierImage(); }, Qt::QueuedConnection);
    }
    QPainter peintre(this);
    peintre.drawImage(0, 0, image_);
    versionPeinte_ = version_;
}

void BoiteDessin::resizeEvent(QResizeEvent*) {
    verifierImage();
}

void BoiteDessin::mousePressEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton) {
        emit clic();
        emit clicEn(evenement->position().toPoint());
    }
}

void BoiteDessin::wheelEvent(QWheelEvent* evenement) {
    if (!(evenement->modifiers() & Qt::ControlModifier)) {
        evenement->ignore();
        return;
    }
    evenement->accept();
    resteMolette_ += evenement->angleDelta().y();
    const int crans = resteMolette_ / 120;
    resteMolette_ -= crans * 120;
    if (crans != 0) {
        emit moletteCtrl(evenement->position().toPoint(), crans);
    }
}

bool BoiteDessin::event(QEvent* evenement) {
    if (evenement->type() == QEvent::ScreenChangeInternal) {
        verifierImage(); // autre écran, peut-être d'une autre densité
    }
    if (evenement->type() == QEvent::ToolTip &&
        isSignalConnected(QMetaMethod::fromSignal(&BoiteDessin::survolee))) {
        auto* aide = static_cast<QHelpEvent*>(evenement);
        infobulle_.clear();
        emit survolee(aide->pos());
        const QString texte = std::exchange(infobulle_, QString());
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
