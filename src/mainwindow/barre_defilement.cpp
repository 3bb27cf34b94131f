/*
 * A horizontal scroll bar whose moves, by the user or by code, all come out as positionChangee().
 * User moves reach it through valueChanged, while the range and position setters go through
 * regler(), which mutes Qt's signals and then emits once if the position changed. Events pass
 * through event() first, which ends a mouse press when a modal window blocks the bar and lets
 * repetition_ swallow what it wants.
 */
#include "mainwindow/barre_defilement.h"

#include "common/erreur_signalee.h"
#include "mainwindow/branchement.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <algorithm>

BarreDefilement::BarreDefilement(const QString& nomObjet, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent) {
    setObjectName(nomObjet);
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, &BarreDefilement::positionChangee);
}

void BarreDefilement::regler(const std::function<void()>& reglage) {
    const int avant = value();
    {
        // The blocker must be gone before the emit below, or positionChangee() would be muted too;
        // without it, one move would be signalled twice.
        const QSignalBlocker bloqueur(this);
        reglage();
    }
    if (value() != avant) {
        EmettreCommeUnAppel([this] { emit positionChangee(); });
    }
}

void BarreDefilement::definirMinimum(int minimum) {
    if (minimum > maximum()) {
        throw ErreurSignalee(QStringLiteral("Propriété barre de défilement hors limites"));
    }
    // Raising the minimum past the position drags it along: at 10, a minimum of 20 gives 20 and
    // one signal.
    regler([&] { setMinimum(minimum); });
}

void BarreDefilement::definirMaximum(int maximum) {
    if (maximum < minimum()) {
        throw ErreurSignalee(QStringLiteral("Propriété barre de défilement hors limites"));
    }
    regler([&] { setMaximum(maximum); });
}

void BarreDefilement::definirPosition(int position) {
    // Qt clamps here instead of refusing: with a range of 0 to 100, 150 gives 100.
    regler([&] { setValue(position); });
}

void BarreDefilement::definirPasPage(int pas) {
    setPageStep(std::clamp(pas, 1, 32767));
}

bool BarreDefilement::event(QEvent* evenement) {
    if (evenement->type() == QEvent::WindowBlocked) {
        // La boîte prendra le relâchement du bouton : sans cela, la minuterie de
        // répétition de Qt continuerait derrière elle, une boîte à chaque pas.
        terminerAppui();
    }
    if (repetition_.absorber(*evenement)) {
        return true;
    }
    return QScrollBar::event(evenement);
}

void BarreDefilement::terminerAppui() {
    QMouseEvent relachement(QEvent::MouseButtonRelease, QPointF(), mapToGlobal(QPointF()),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&relachement);
}

void BarreDefilement::keyPressEvent(QKeyEvent* evenement) {
    // Qt 6.4 inverse les flèches gauche et droite d'une barre horizontale.
    if (evenement->key() == Qt::Key_Left || evenement->key() == Qt::Key_Right) {
        // In a right-to-left layout, Right gives true != true, hence a step down, and Left a step
        // up.
        const bool avance = (evenement->key() == Qt::Key_Right) != isRightToLeft();
        triggerAction(avance ? SliderSingleStepAdd : SliderSingleStepSub);
        evenement->accept();
        return;
    }
    QScrollBar::keyPressEvent(evenement);
}

void BarreDefilement::initStyleOption(QStyleOptionSlider* option) const {
    QScrollBar::initStyleOption(option);
    option->pageStep = 0; // le style donne alors au curseur sa longueur minimale
}
