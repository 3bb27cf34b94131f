#include "lot/fenetre_lot.h"

#include "state/entier_valide.h"
#include "state/textes_initiaux.h"

FenetreLot::FenetreLot(EtatAnalyse& etat) : etat_(etat) {
    // Du premier au dernier champ de l'énumération.
    for (int c = static_cast<int>(Champ::NomWave); c <= static_cast<int>(Champ::DernFreq); ++c) {
        champs_[static_cast<Champ>(c)] = TexteInitial(static_cast<Champ>(c));
    }
}

void FenetreLot::definirTexteChamp(Champ champ, const QString& texte) {
    if (champs_.value(champ) == texte) {
        return;
    }
    champs_[champ] = texte;
    if (const GestionnaireSaisie gestionnaire = GestionnaireDeSaisie(champ)) {
        issue_ = gestionnaire(etat_, *this);
    }
}

IssueSaisie FenetreLot::saisir(Champ champ, const QString& texte) {
    issue_ = {true, {}};
    definirTexteChamp(champ, texte);
    return issue_;
}

bool FenetreLot::entierValide(const QString& texte) {
    return EntierValide(texte, dialogues_);
}
