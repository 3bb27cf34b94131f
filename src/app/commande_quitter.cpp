#include "app/commande_quitter.h"

#include "state/commandes_programme.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"

void Quitter1Click(EtatAnalyse& etat, Fenetre& fenetre) {
    if (!etat.TransformeeSauvee) {
        // Les deux réponses mènent à la sortie, que l'enregistrement ait abouti ou non.
        if (fenetre.dialogues().question(QStringLiteral(
                "La transformée de Fourier n'est pas enregistrée ! La sauvegarder ?"))) {
            fenetre.commandes().enregistrer();
            EcrireTrace(etat, QStringLiteral(" : décision d'enregistrer ") + etat.NomCsv +
                                  QStringLiteral(" avant de quitter"));
        } else {
            EcrireTrace(etat,
                        QStringLiteral(" : décision de sortie sans enregistrer la transformée"));
        }
    }
    EcrireTrace(etat, QStringLiteral(" : fermeture de Sonagrix."));
    fenetre.commandes().terminer();
}
