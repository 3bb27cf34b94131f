#pragma once

#include <QtGlobal>

class QEvent;
class QKeyEvent;

// Répétition automatique d'une touche tenue sur un contrôle dont le gestionnaire peut
// ouvrir une boîte modale. La boîte prend le relâchement de la touche : pour le
// contrôle, l'appui est fini quand elle s'ouvre. Les répétitions de cette touche qui lui
// arrivent encore (boîte fermée à la souris, touche toujours tenue) sont ignorées ; le
// prochain appui véritable, de cette touche ou d'une autre, compte comme d'habitude.
class RepetitionClavier {
public:
    // À appeler sur chaque événement reçu par le contrôle, avant de le traiter : vrai si
    // l'événement doit être ignoré.
    bool absorber(const QEvent& evenement);

private:
    bool traiterTouche(const QKeyEvent& touche);

    int enfoncee_ = 0;       // touche appuyée sur le contrôle et pas encore relâchée
    int eteinte_ = 0;        // touche tenue quand une boîte s'est ouverte
    bool relacheVu_ = false; // la touche éteinte vient d'être relâchée, à l'instant relache_
    quint64 relache_ = 0;
};
