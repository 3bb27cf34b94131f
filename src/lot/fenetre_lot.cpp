/*
 * Holds field texts in a map and runs a field's handler when its text changes; handlers receive
 * this window, so their writes can nest further handlers.
 */
#include "lot/fenetre_lot.h"

#include "state/entier_valide.h"
#include "state/table_champs.h"

FenetreLot::FenetreLot(EtatAnalyse& etat) : etat_(etat) {
    for (const DescriptionChamp& description : TableChamps) {
        // Filled directly, so no handler runs during construction.
        champs_[description.champ] = TexteDeTable(description.texteInitial);
    }
}

void FenetreLot::definirTexteChamp(Champ champ, const QString& texte) {
    if (champs_.value(champ) == texte) {
        return;
    }
    // Stored before the handler runs, so rewriting the same text from inside it stops at the
    // equality test.
    champs_[champ] = texte;
    if (const GestionnaireSaisie gestionnaire = GestionnaireDeSaisie(champ)) {
        issue_ = gestionnaire(etat_, *this);
    }
}

IssueSaisie FenetreLot::saisir(Champ champ, const QString& texte) {
    // Without this reset, unchanged text or a field with no handler would return the previous
    // entry's outcome.
    issue_ = {true, {}};
    definirTexteChamp(champ, texte);
    return issue_;
}

bool FenetreLot::entierValide(const QString& texte) {
    return EntierValide(texte, dialogues_);
}

QString SansBoutons(const QString& texte) {
    for (const QLatin1String fin :
         {QLatin1String(" Cliquer sur OK et patientez..."), QLatin1String(" Cliquez sur OK.")}) {
        // At most one ending is cut: "Erreur. Cliquez sur OK." gives "Erreur."
        if (texte.endsWith(fin)) {
            return texte.chopped(fin.size());
        }
    }
    return texte;
}
