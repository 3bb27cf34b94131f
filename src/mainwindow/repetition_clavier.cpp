#include "mainwindow/repetition_clavier.h"

#include <QKeyEvent>

bool RepetitionClavier::absorber(const QEvent& evenement) {
    switch (evenement.type()) {
    case QEvent::WindowBlocked:
        // Une fenêtre modale s'ouvre devant celle du contrôle.
        eteinte_ = enfoncee_;
        relacheVu_ = false;
        return false;
    case QEvent::FocusOut:
        // Les touches iront ailleurs ; une touche éteinte le reste.
        enfoncee_ = 0;
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return traiterTouche(static_cast<const QKeyEvent&>(evenement));
    default:
        return false;
    }
}

bool RepetitionClavier::traiterTouche(const QKeyEvent& touche) {
    const bool eteinte = eteinte_ != 0 && touche.key() == eteinte_;
    if (touche.type() == QEvent::KeyRelease) {
        if (eteinte) {
            relacheVu_ = !touche.isAutoRepeat();
            relache_ = touche.timestamp();
            return touche.isAutoRepeat();
        }
        if (!touche.isAutoRepeat() && touche.key() == enfoncee_) {
            enfoncee_ = 0;
        }
        return false;
    }
    // Une répétition arrive en paire relâchement-appui de même horodatage ; Qt ne la
    // marque pas toujours comme telle (appui pas encore lu quand il examine le relâchement).
    const bool repetition = touche.isAutoRepeat() || (relacheVu_ && touche.timestamp() == relache_);
    relacheVu_ = false;
    if (eteinte && repetition) {
        return true;
    }
    if (!touche.isAutoRepeat()) {
        enfoncee_ = touche.key();
        eteinte_ = 0;
    }
    return false;
}
