/*
 * Groups requests to redraw the two views into one deferred pass. A loss sets a flag and queues a
 * single call to faire, which redraws what is flagged unless a command is running; in that case
 * the flags stay set and finCommande queues the call again.
 */
#include "mainwindow/redessin_vues.h"

#include "mainwindow/vue_frequentielle.h"
#include "mainwindow/vue_temporelle.h"

RedessinVues::RedessinVues(VueTemporelle& temps, VueFrequentielle& frequence, Executer executer)
    : temps_(temps), frequence_(frequence), executer_(std::move(executer)) {}

void RedessinVues::tempsPerdu() {
    temps_perdu_ = true;
    demander();
}

void RedessinVues::frequencePerdue() {
    frequence_perdue_ = true;
    demander();
}

void RedessinVues::finCommande() {
    --commandes_;
    if (commandes_ == 0 && (temps_perdu_ || frequence_perdue_)) {
        demander(); // au prochain tour, avant la repeinture
    }
}

void RedessinVues::demander() {
    if (demande_) {
        return;
    }
    demande_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            demande_ = false;
            faire();
        },
        Qt::QueuedConnection);
}

void RedessinVues::faire() {
    if (commandes_ > 0) {
        return;
    }
    const bool temps = temps_perdu_;
    const bool frequence = frequence_perdue_;
    // Cleared before drawing, so that an image lost during the redraw sets its flag afresh and is
    // not forgotten.
    temps_perdu_ = false;
    frequence_perdue_ = false;
    executer_([&] {
        if (temps) {
            temps_.redessiner();
        }
        if (frequence) {
            frequence_.redessiner();
        }
    });
}
