#pragma once

#include <QBasicTimer>
#include <QPushButton>

// Bouton de commande : un appui, un clic, même quand la touche (espace) est tenue.
// Une touche tenue se répète en paires relâchement-appui de même horodatage ; sous X,
// Qt ne reconnaît pas toujours la paire (appui pas encore lu quand il examine le
// relâchement) et le bouton cliquerait au milieu de l'appui, une commande et souvent
// une boîte à chaque fois. Le relâchement attend donc un instant l'appui qui le suivrait.
class BoutonCommande : public QPushButton {
public:
    BoutonCommande(const QString& legende, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void keyReleaseEvent(QKeyEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;
    void timerEvent(QTimerEvent* evenement) override;

private:
    // Livre le relâchement mis en attente : le clic part.
    void relacher();

    int toucheAppui_ = 0; // touche qui a enfoncé le bouton
    Qt::KeyboardModifiers modificateurs_;
    quint64 instantRelache_ = 0;
    QBasicTimer attente_;
};
