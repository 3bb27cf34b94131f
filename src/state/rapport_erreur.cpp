/*
 * Runs a command and turns an exception it throws into an error box, then returns normally to the
 * caller.
 */
#include "state/rapport_erreur.h"

#include "common/erreur_signalee.h"

#include <new>

void AvecRapportErreurs(Dialogues& dialogues, const std::function<void()>& commande) {
    try {
        commande();
    } catch (const ErreurSignalee& e) {
        dialogues.erreur(e.message());
    } catch (const std::bad_alloc&) {
        // Must stay ahead of std::exception, the base of bad_alloc, or that clause would catch it
        // first.
        dialogues.erreur(QStringLiteral("Mémoire insuffisante."));
    } catch (const std::exception& e) {
        dialogues.erreur(QString::fromLocal8Bit(e.what()) + QLatin1Char('.'));
    }
}
