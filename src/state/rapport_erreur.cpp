#include "state/rapport_erreur.h"

#include "common/erreur_signalee.h"

#include <new>

QString TexteErreur(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const ErreurSignalee& e) {
        return e.message();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Mémoire insuffisante.");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what()) + QLatin1Char('.');
    } catch (...) {
        return QStringLiteral("Erreur inattendue.");
    }
}

void AvecRapportErreurs(Dialogues& dialogues, const std::function<void()>& commande) {
    try {
        commande();
    } catch (...) {
        dialogues.erreur(TexteErreur(std::current_exception()));
    }
}
