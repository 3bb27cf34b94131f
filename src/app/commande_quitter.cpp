/*
 * Handles quitting: if the transform is not saved, asks whether to save it, traces the answer,
 * then traces the closing and asks the program to end.
 */
#include "app/commande_quitter.h"

#include "state/commandes_programme.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"
#include "state/question_enregistrer.h"

void Quitter1Click(EtatAnalyse& etat, Fenetre& fenetre) {
    if (!etat.TransformeeSauvee) {
        // Les deux réponses mènent à la sortie, que l'enregistrement ait abouti ou non.
        if (fenetre.dialogues().question(QuestionTransformeeNonEnregistree())) {
            // Saving comes before the trace, so NomCsv is read as it stands after the save
            // command.
            fenetre.commandes().enregistrer();
            EcrireTrace(etat, QStringLiteral(" : décision d'enregistrer ") + etat.NomCsv +
                                  QStringLiteral(" avant de quitter"));
        } else {
            EcrireTrace(etat,
                        QStringLiteral(" : décision de sortie sans enregistrer la transformée"));
        }
    }
    // Written before terminer, while the program is still running.
    EcrireTrace(etat, QStringLiteral(" : fermeture de Sonagrix."));
    fenetre.commandes().terminer();
}
