#include "mainwindow/champ_texte.h"

#include "mainwindow/branchement.h"

#include <QMouseEvent>
#include <QSignalBlocker>

ChampTexte::ChampTexte(const QString& nomObjet, const QString& texteInitial, QWidget* parent)
    : QLineEdit(texteInitial, parent) {
    setObjectName(nomObjet);
    connect(this, &QLineEdit::textChanged, this, &ChampTexte::change);
}

void ChampTexte::definirTexte(const QString& texte) {
    if (texte == text()) {
        return;
    }
    {
        const QSignalBlocker bloqueur(this);
        setText(texte);
    }
    EmettreCommeUnAppel([this] { emit change(); });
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
        emit clic();
    }
}
