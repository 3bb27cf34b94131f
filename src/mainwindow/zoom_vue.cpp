/*
 * Turns the menu commands, the wheel and a click into a new scale for the temporal view or a new
 * first analysed point. A scale command checks that a signal is loaded, chooses a scale and a
 * frame to hold in its column, then goes through the one method that calls the view and writes the
 * journal. Scales stay between 1 and the one that shows the whole signal.
 */
#include "mainwindow/zoom_vue.h"

#include "mainwindow/vue_temporelle.h"
#include "mainwindow/zoom_temporel.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"
#include "state/signal_charge.h"

#include <algorithm>

int32_t ZoomVue::echelleMaximale() const {
    return EchelleToutLeSignal(etat_.NbPoints, etat_.LargeurVue1);
}

// Column 0 is at pixel 10, so x = 35 gives column 25. The inner max keeps the clamp bounds in
// order if the width is negative.
int32_t ZoomVue::colonneDe(int x) const {
    return std::clamp(x - 10, 0, std::max(0, etat_.LargeurVue1));
}

void ZoomVue::changerAutourDeLAncre(int32_t nouveau) {
    const int32_t v = etat_.DebutVue;
    const int32_t k = vue_.tramesParColonne();
    const int64_t derniere = DerniereTrameMontree(v, etat_.LargeurVue1, k, etat_.NbPoints);
    // With DebutVue 0, a width of 500 and k = 4, the middle is column 250, frame 1001, cut to
    // NbPoints if the signal ends sooner.
    const int64_t t =
        etat_.DebutAna >= v + 1 && etat_.DebutAna <= derniere
            ? etat_.DebutAna
            : std::min<int64_t>(TrameDeColonne(v, k, etat_.LargeurVue1 / 2), etat_.NbPoints);
    changer(nouveau, t, ColonneDeTrame(v, k, t));
}

void ZoomVue::changer(int32_t k, int64_t t, int32_t c) {
    if (k == vue_.tramesParColonne()) {
        return;
    }
    vue_.changerEchelle(k, t, c);
    EcrireTrace(etat_, k == 1 ? QStringLiteral(" : vue temporelle à 1 trame par colonne")
                              : QStringLiteral(" : vue temporelle à %1 trames par colonne").arg(k));
}

void ZoomVue::ZoomArriere() {
    if (!SignalCharge(etat_, fenetre_.dialogues())) {
        return;
    }
    changerAutourDeLAncre(std::min(2 * vue_.tramesParColonne(), echelleMaximale()));
}

void ZoomVue::ZoomAvant() {
    if (!SignalCharge(etat_, fenetre_.dialogues())) {
        return;
    }
    changerAutourDeLAncre(std::max(1, vue_.tramesParColonne() / 2));
}

void ZoomVue::ToutLeSignal() {
    if (!SignalCharge(etat_, fenetre_.dialogues())) {
        return;
    }
    changer(echelleMaximale(), 1, 0);
}

void ZoomVue::UnPointParColonne() {
    if (!SignalCharge(etat_, fenetre_.dialogues())) {
        return;
    }
    changerAutourDeLAncre(1);
}

void ZoomVue::molette(int x, int crans) {
    if (crans == 0 || !SignalCharge(etat_, fenetre_.dialogues())) {
        return;
    }
    const int32_t k = vue_.tramesParColonne();
    const int32_t c = colonneDe(x);
    const int64_t t = std::min<int64_t>(TrameDeColonne(etat_.DebutVue, k, c), etat_.NbPoints);
    int32_t nouveau = k;
    // The bounds apply at each step: from k = 4, three notches in give 2, 1, 1.
    for (int i = 0; i < std::abs(crans); ++i) {
        nouveau = crans > 0 ? std::max(1, nouveau / 2) : std::min(2 * nouveau, echelleMaximale());
    }
    changer(nouveau, t, c);
}

void ZoomVue::clic(int x) {
    const int32_t k = vue_.tramesParColonne();
    // A scale of 1 is excluded even when it already shows the whole signal.
    if (!etat_.SignalValide || k == 1 || k != echelleMaximale()) {
        vue_.TraceTemp(); // le clic d'aujourd'hui : la vue redessinée
        return;
    }
    const int64_t t =
        std::min<int64_t>(TrameDeColonne(etat_.DebutVue, k, colonneDe(x)), etat_.NbPoints);
    // Comme tapé dans « 1er pt » : la saisie décide, dit son refus, trace et note.
    fenetre_.definirTexteChamp(Champ::Ana1, QString::number(t));
}
