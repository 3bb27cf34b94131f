#include "mainwindow/branchement.h"

#include "state/rapport_erreur.h"

#include <exception>
#include <utility>

namespace {

// Où garder l'erreur des gestionnaires du signal que le code émet en ce moment ; nul hors
// d'une telle émission.
thread_local std::exception_ptr* recueil = nullptr;

} // namespace

void ExecuterGestionnaire(Dialogues& dialogues, const std::function<void()>& gestionnaire) {
    // Ce qui arrive pendant le gestionnaire (une frappe dans une boucle d'une boîte) n'est
    // pas émis par le code qui attend : le recueil est mis de côté le temps du gestionnaire.
    std::exception_ptr* const pourLEmetteur = std::exchange(recueil, nullptr);
    if (pourLEmetteur == nullptr) {
        AvecRapportErreurs(dialogues, gestionnaire);
        return;
    }
    try {
        gestionnaire();
    } catch (...) {
        if (!*pourLEmetteur) {
            *pourLEmetteur = std::current_exception();
        }
    }
    recueil = pourLEmetteur;
}

void EmettreCommeUnAppel(const std::function<void()>& emettre) {
    std::exception_ptr erreur;
    std::exception_ptr* const precedent = std::exchange(recueil, &erreur);
    try {
        emettre();
    } catch (...) {
        recueil = precedent;
        throw;
    }
    recueil = precedent;
    if (erreur) {
        std::rethrow_exception(erreur);
    }
}
