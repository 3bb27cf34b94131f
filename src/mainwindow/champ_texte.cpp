#include "mainwindow/champ_texte.h"

#include <QMouseEvent>
#include <QSignalBlocker>

ChampTexte::ChampTexte(const QString& nomObjet, const QString& texteInitial, QWidget* parent)
    : QLineEdit(texteInitial, parent) {
    setObjectName(nomObjet);
    connect(this, &QLineEdit::textChanged, this, [this] { lancer(surChangement); });
}

void ChampTexte::definirTexte(const QString& texte) {
    if (texte == text()) {
        return;
    }
    {
        const QSignalBlocker bloqueur(this);
        setText(texte);
    }
    if (surChangement) {
        surChangement();
    }
}

bool ChampTexte::event(QEvent* evenement) {
    if (repetition_.absorber(*evenement)) {
        return true;
    }
    return QLineEdit::event(evenement);
}

void ChampTexte::mousePressEvent(QMouseEvent* evenement) {
    QLineEdit::mousePressEvent(evenement);
    if (evenement->button() == Qt::LeftButton) {
        lancer(surClic);
    }
}

void ChampTexte::lancer(const std::function<void()>& gestionnaire) {
    if (!gestionnaire) {
        return;
    }
    if (envelopper) {
        envelopper(gestionnaire);
    } else {
        gestionnaire();
    }
}
