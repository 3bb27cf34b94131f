/*
 * Turns edits of the first point and of the length exponent into a new analysis interval. Both
 * change handlers take the same path: require a signal, clear the frequency views, then check the
 * text. A value out of range is replaced in its field and explained in panel 1; an accepted one
 * goes into the state, from which the dependent fields and the time view are refreshed.
 */
#include "fourier/saisie_intervalle.h"

#include "common/conversion_entier.h"
#include "common/exposant_maximal.h"
#include "state/entier_valide.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/signal_charge.h"

IssueSaisie Ana1Change(EtatAnalyse& etat, Fenetre& fenetre) {
    if (!SignalCharge(etat, fenetre.dialogues())) {
        return {false, TexteSansSignal()};
    }
    // Done before the text is judged, so an empty or refused entry also leaves the frequency views
    // cleared.
    fenetre.effacerVuesFrequence();
    const QString texte = fenetre.texteChamp(Champ::Ana1);
    if (texte.isEmpty()) {
        return {};
    }
    if (!fenetre.entierValide(texte)) {
        return {false, TexteEntierInvalide()};
    }
    const int32_t b = EntierDeTexte(texte);
    // En 64 bits : un premier point proche de 2147483647 ne doit pas déborder.
    if (static_cast<int64_t>(b) + etat.LongAna - 1 > etat.NbPoints || b <= 0) {
        // Le champ revient à l'ancien premier point (exécution imbriquée qui redessine),
        // puis la borne s'affiche et reste visible.
        fenetre.definirTexteChamp(Champ::Ana1, QString::number(etat.DebutAna));
        // The bound is the last start whose interval still fits: with 10000 points and a length of
        // 4096 it is 5905, since 5905 + 4096 - 1 = 10000.
        const QString refus = QStringLiteral("Avec la longueur d'analyse demandée, la valeur du "
                                             "premier point doit être entre 1 et ") +
                              QString::number(etat.NbPoints - etat.LongAna + 1);
        fenetre.panneau(1, refus);
        return {false, refus};
    }
    etat.definirIntervalle(b, etat.ExpoAna);
    fenetre.definirTexteChamp(Champ::AnaFin, QString::number(etat.FinAna));
    fenetre.definirTexteChamp(Champ::AnaLong, QString::number(etat.LongAna));
    fenetre.tracerTemps();
    return {true, {}};
}

IssueSaisie ExpoChange(EtatAnalyse& etat, Fenetre& fenetre) {
    if (!SignalCharge(etat, fenetre.dialogues())) {
        return {false, TexteSansSignal()};
    }
    fenetre.effacerVuesFrequence();
    // Counts the points from DebutAna to the end, both included; ExpoMax then caps the exponent
    // whatever the signal's length.
    int32_t U = ExposantMaximal(etat.NbPoints - etat.DebutAna + 1);
    if (U > etat.ExpoMax) {
        U = etat.ExpoMax;
    }
    const QString texte = fenetre.texteChamp(Champ::Expo);
    if (texte.isEmpty()) {
        return {};
    }
    if (!fenetre.entierValide(texte)) {
        return {false, TexteEntierInvalide()};
    }
    const int32_t n = EntierDeTexte(texte);
    if (n > U || n <= 0) {
        // Le plus grand exposant permis remplace l'entrée (exécution imbriquée qui l'accepte
        // et redessine) ; la borne s'affiche ensuite pour rester visible.
        fenetre.definirTexteChamp(Champ::Expo, QString::number(U));
        const QString refus = QStringLiteral("Avec le premier point choisi, la valeur de "
                                             "l'exposant doit être un nombre entier entre 1 et ") +
                              QString::number(U);
        fenetre.panneau(1, refus);
        return {false, refus};
    }
    // The first point stays put: only the length and the end follow the new exponent.
    etat.definirIntervalle(etat.DebutAna, n);
    fenetre.definirTexteChamp(Champ::AnaLong, QString::number(etat.LongAna));
    fenetre.definirTexteChamp(Champ::AnaFin, QString::number(etat.FinAna));
    fenetre.tracerTemps();
    return {true, {}};
}

// The result is dropped: a click only runs the signal check with its dialogues, and changes no
// interval here.
void Ana1Click(EtatAnalyse& etat, Fenetre& fenetre) {
    SignalCharge(etat, fenetre.dialogues());
}

void ExpoClick(EtatAnalyse& etat, Fenetre& fenetre) {
    SignalCharge(etat, fenetre.dialogues());
}

// Callers must test for null before calling through the result.
GestionnaireSaisie GestionnaireDeSaisie(Champ champ) {
    switch (champ) {
    case Champ::Ana1:
        return &Ana1Change;
    case Champ::Expo:
        return &ExpoChange;
    default:
        return nullptr;
    }
}
