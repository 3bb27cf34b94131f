#include "mainwindow/bouton_commande.h"

#include <QKeyEvent>
#include <QTimerEvent>

namespace {

// Bien moins qu'un intervalle de répétition du clavier (30 à 40 ms d'ordinaire) ; l'appui
// d'une paire arrive dans le même envoi du serveur que son relâchement.
constexpr int AttentePaireMs = 25;

} // namespace

BoutonCommande::BoutonCommande(const QString& legende, QWidget* parent)
    : QPushButton(legende, parent) {}

void BoutonCommande::keyPressEvent(QKeyEvent* evenement) {
    if (attente_.isActive()) {
        if (evenement->key() == toucheAppui_ && evenement->timestamp() == instantRelache_) {
            // Répétition : l'appui continue, rien ne part.
            attente_.stop();
            evenement->accept();
            return;
        }
        relacher();
    }
    const bool enfonce = isDown();
    QPushButton::keyPressEvent(evenement);
    if (!enfonce && isDown()) {
        toucheAppui_ = evenement->key();
    }
}

void BoutonCommande::keyReleaseEvent(QKeyEvent* evenement) {
    if (!evenement->isAutoRepeat() && isDown() && evenement->key() == toucheAppui_) {
        modificateurs_ = evenement->modifiers();
        instantRelache_ = evenement->timestamp();
        attente_.start(AttentePaireMs, this);
        evenement->accept();
        return;
    }
    QPushButton::keyReleaseEvent(evenement);
}

void BoutonCommande::focusOutEvent(QFocusEvent* evenement) {
    // Le relâchement a eu lieu avant le départ du focus : le clic aussi.
    if (attente_.isActive()) {
        relacher();
    }
    QPushButton::focusOutEvent(evenement);
}

void BoutonCommande::timerEvent(QTimerEvent* evenement) {
    if (evenement->timerId() == attente_.timerId()) {
        relacher();
        return;
    }
    QPushButton::timerEvent(evenement);
}

void BoutonCommande::relacher() {
    attente_.stop();
    QKeyEvent relachement(QEvent::KeyRelease, toucheAppui_, modificateurs_);
    relachement.setTimestamp(instantRelache_);
    toucheAppui_ = 0;
    QPushButton::keyReleaseEvent(&relachement);
}
