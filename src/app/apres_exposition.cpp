/*
 * Delays an action until a window has been exposed, using an event filter with a one-second timer
 * as fallback. Whichever fires first runs the action and schedules the waiting object's deletion.
 */
#include "app/apres_exposition.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace {

// Attend la première exposition de la fenêtre native, puis laisse la boucle finir d'en
// traiter la peinture avant l'action ; l'action ne part qu'une fois.
class AttenteExposition : public QObject {
public:
    AttenteExposition(QWidget& fenetre, std::function<void()> action)
        : QObject(&fenetre), fenetre_(&fenetre), action_(std::move(action)) {
        QWindow* natif = fenetre.windowHandle();
        if (natif && natif->isExposed()) {
            QTimer::singleShot(0, this, [this] { lancer(); });
            return;
        }
        if (natif) {
            natif->installEventFilter(this);
        }
        // Both timers may fire; this object is their context, so its destruction cancels them.
        QTimer::singleShot(1000, this, [this] { lancer(); });
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Expose) {
            auto* natif = qobject_cast<QWindow*>(objet);
            // Expose is also sent when a window stops being visible, so the state is checked too.
            if (natif && natif->isExposed()) {
                natif->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] { lancer(); });
            }
        }
        // Lets the event continue to the window, which needs it to paint.
        return false;
    }

private:
    void lancer() {
        if (!action_) {
            return;
        }
        // Emptying the member first makes a later call return at once, and the local copy stays
        // valid even if the action destroys this object.
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        if (fenetre_) {
            fenetre_->repaint();
        }
        deleteLater();
        action();
    }

    QPointer<QWidget> fenetre_;
    std::function<void()> action_;
};

} // namespace

void ApresPremiereExposition(QWidget& fenetre, std::function<void()> action) {
    new AttenteExposition(fenetre, std::move(action));
}
