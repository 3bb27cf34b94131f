// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/calcul_en_fond.h"

#include "common/coeurs_disponibles.h"
#include "sonagramme/signal_de_l_etat.h"
#include "sonagramme/trames.h"
#include "state/etat_analyse.h"
#include "state/rapport_erreur.h"

#include <QMetaObject>
#include <algorithm>
#include <vector>

// Owned jointly by the object and its thread, so it outlives whichever lets go first. signal
// points into canal1 and canal2, which must not be resized once the thread runs.
struct CalculEnFond::Travail {
    std::vector<int32_t> canal1;
    std::vector<int32_t> canal2;
    SignalSonagramme signal;
    ReglagesSonagramme reglages;
    SuiviCalcul suivi;
    int64_t total = 0;
};

void CalculEnFond::lancer(const EtatAnalyse& etat, const ReglagesSonagramme& reglages, Fin fin,
                          Echec echec) {
    annuler();
    auto travail = std::make_shared<Travail>();
    const SignalSonagramme vu = SignalDeLEtat(etat);
    // Samples are read from index 1, so nbEch = 1000 needs 1001 values; copying index 0 too keeps
    // the same indexing.
    const auto n = static_cast<std::ptrdiff_t>(std::max(vu.nbEch, int32_t{0})) + 1;
    travail->canal1.assign(vu.canaux[0], vu.canaux[0] + n);
    if (vu.voies == 2) {
        travail->canal2.assign(vu.canaux[1], vu.canaux[1] + n);
    }
    travail->signal = vu;
    // From here the calculation reads the copies and no longer the state's buffers.
    travail->signal.canaux[0] = travail->canal1.data();
    travail->signal.canaux[1] = travail->canal2.data();
    travail->reglages = reglages;
    travail->total =
        static_cast<int64_t>(NombreTrames(vu.nbEch, reglages.taille, reglages.pas)) * vu.voies;
    travail_ = travail;
    const uint64_t generation = ++generation_;
    // Le retour ne touche à this que dans le fil du contexte, qui le possède : s'il est
    // détruit, Qt ne l'appelle pas ; s'il a été remplacé, la génération le dit.
    const auto rendre = [this, generation](std::function<void()> quoi) {
        QMetaObject::invokeMethod(
            &contexte_,
            [this, generation, quoi = std::move(quoi)] {
                // A result queued before a cancellation carries an old number and is dropped here.
                if (generation == generation_) {
                    if (fil_.joinable()) {
                        // The thread has already posted its result, so this wait is short. It must
                        // be joined before fil_ receives another thread: assigning over a joinable
                        // std::thread ends the program.
                        fil_.join();
                    }
                    // Released before the callback, which therefore sees enCours() false and may
                    // launch another calculation.
                    travail_.reset();
                    quoi();
                }
            },
            Qt::QueuedConnection);
    };
    fil_ = std::thread([travail, fin = std::move(fin), echec = std::move(echec), rendre] {
        try {
            auto resultat = std::make_shared<Sonagramme>();
            // Un cœur reste au fil de l'interface, qui répond pendant le calcul.
            const int fils = std::max(1, CoeursDisponibles() - 1);
            // A cancelled calculation returns false and posts nothing.
            if (CalculerSonagramme(travail->signal, travail->reglages, *resultat, &travail->suivi,
                                   fils)) {
                rendre([fin, resultat] { fin(resultat); });
            }
        } catch (...) {
            rendre([echec, texte = TexteErreur(std::current_exception())] { echec(texte); });
        }
    });
}

void CalculEnFond::annuler() {
    if (travail_) {
        // The flag goes up before the join, otherwise the wait would last for the whole
        // calculation.
        travail_->suivi.annule = true;
    }
    if (fil_.joinable()) {
        fil_.join();
    }
    travail_.reset();
    // Invalidates a result that the finished thread may already have queued.
    ++generation_;
}

double CalculEnFond::fraction() const {
    if (!travail_ || travail_->total == 0) {
        return 0;
    }
    return static_cast<double>(travail_->suivi.faites.load()) / travail_->total;
}
