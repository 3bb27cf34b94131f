/*
 * A text field that may show something other than what it was given: definirTexte() displays a
 * printable form and, if that differs, keeps the original in porte_ for texte() to return.
 */
#include "mainwindow/champ_texte.h"

#include "common/nom_systeme.h"
#include "mainwindow/branchement.h"

#include <QMouseEvent>
#include <QSignalBlocker>

ChampTexte::ChampTexte(const QString& nomObjet, const QString& texteInitial, QWidget* parent)
    : QLineEdit(texteInitial, parent) {
    setObjectName(nomObjet);
    connect(this, &QLineEdit::textChanged, this, &ChampTexte::change);
}

void ChampTexte::definirTexte(const QString& texte) {
    if (texte == this->texte()) {
        return;
    }
    const QString montre = NomAffichable(texte);
    porte_ = montre == texte ? QString() : texte;
    if (montre != text()) {
        const QSignalBlocker bloqueur(this);
        setText(montre);
    }
    // Emitted even if the display did not move: two different names can show the same text.
    EmettreCommeUnAppel([this] { emit change(); });
}

QString ChampTexte::texte() const {
    // An edit that alters the display makes this fail, and the typed text is returned.
    if (!porte_.isEmpty() && text() == NomAffichable(porte_)) {
        return porte_;
    }
    return text();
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
