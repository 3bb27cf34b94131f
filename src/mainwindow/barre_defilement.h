#pragma once

#include "mainwindow/repetition_clavier.h"

#include <QScrollBar>
#include <functional>

// Barre de défilement horizontale aux règles du programme : un maximum sous le
// minimum est refusé (« Propriété barre de défilement hors limites »), le pas de page
// est borné à 1…32767, et positionChangee() est émis à chaque changement de position ; quand
// le code la change (directement ou en abaissant le maximum), les gestionnaires s'exécutent
// aussitôt, imbriqués, et leur erreur lui revient (EmettreCommeUnAppel).
// Un appui tenu (bouton de la souris, touche) prend fin dès qu'une boîte modale s'ouvre :
// la répétition s'arrête, un clic donne au plus une boîte. La barre prend le focus au
// clavier (tabulation et clic), et ses flèches gauche et droite vont dans leur sens.
class BarreDefilement : public QScrollBar {
    Q_OBJECT

public:
    BarreDefilement(const QString& nomObjet, QWidget* parent);

    void definirMinimum(int minimum);
    void definirMaximum(int maximum);
    void definirPosition(int position);
    void definirPasPage(int pas);

signals:
    void positionChangee();

protected:
    // Curseur de taille fixe : il ne grandit pas avec le pas de page (sur un long spectre, un
    // curseur qui couvre presque tout le rail rendrait le glissé grossier).
    void initStyleOption(QStyleOptionSlider* option) const override;
    bool event(QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    // Termine l'appui de la souris en cours comme le ferait son relâchement.
    void terminerAppui();
    // Applique un réglage sans signal, puis lance le gestionnaire si la position a bougé.
    void regler(const std::function<void()>& reglage);

    RepetitionClavier repetition_;
};
