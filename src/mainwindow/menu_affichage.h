#pragma once

#include <functional>

class QMenu;
class QMenuBar;

// Le menu « Affic&hage » : zoom de la vue temporelle.
struct CommandesAffichage {
    std::function<void()> zoomArriere;
    std::function<void()> zoomAvant;
    std::function<void()> toutLeSignal;
    std::function<void()> unPointParColonne;
};

QMenu* CreerMenuAffichage(QMenuBar& barre, const CommandesAffichage& commandes);
