#pragma once

#include "mainwindow/repetition_clavier.h"

#include <QScrollBar>
#include <functional>

// Barre de défilement horizontale aux règles du programme : un maximum sous le
// minimum est refusé (« Propriété barre de défilement hors limites »), le pas de page
// est borné à 1…32767, et le gestionnaire de changement s'exécute aussitôt, imbriqué,
// chaque fois que le code change la position (directement ou en abaissant le maximum).
// Un appui tenu (bouton de la souris, touche) prend fin dès qu'une boîte modale s'ouvre :
// la répétition s'arrête, un clic donne au plus une boîte. La barre prend le focus au
// clavier (tabulation et clic), et ses flèches gauche et droite vont dans leur sens.
class BarreDefilement : public QScrollBar {
public:
    BarreDefilement(const QString& nomObjet, QWidget* parent);

    void definirMinimum(int minimum);
    void definirMaximum(int maximum);
    void definirPosition(int position);
    void definirPasPage(int pas);

    std::function<void()> surChangement;
    std::function<void(const std::function<void()>&)> envelopper;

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
