#include "mainwindow/barre_defilement.h"

#include "common/erreur_signalee.h"

#include <QSignalBlocker>
#include <algorithm>

BarreDefilement::BarreDefilement(const QString& nomObjet, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent) {
    setObjectName(nomObjet);
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!surChangement) {
            return;
        }
        if (envelopper) {
            envelopper(surChangement);
        } else {
            surChangement();
        }
    });
}

void BarreDefilement::regler(const std::function<void()>& reglage) {
    const int avant = value();
    {
        const QSignalBlocker bloqueur(this);
        reglage();
    }
    if (value() != avant && surChangement) {
        surChangement();
    }
}

void BarreDefilement::definirMinimum(int minimum) {
    if (minimum > maximum()) {
        throw ErreurSignalee(QStringLiteral("Propriété barre de défilement hors limites"));
    }
    regler([&] { setMinimum(minimum); });
}

void BarreDefilement::definirMaximum(int maximum) {
    if (maximum < minimum()) {
        throw ErreurSignalee(QStringLiteral("Propriété barre de défilement hors limites"));
    }
    regler([&] { setMaximum(maximum); });
}

void BarreDefilement::definirPosition(int position) {
    regler([&] { setValue(position); });
}

void BarreDefilement::definirPasPage(int pas) {
    setPageStep(std::clamp(pas, 1, 32767));
}
