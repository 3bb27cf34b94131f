/*
 * Prepares the analysis state at startup: regional settings, working folder, log path, then an
 * attempt to create the log. Only ErreurSignalee is caught; another exception would leave the
 * function.
 */
#include "app/initialise.h"

#include "common/erreur_signalee.h"
#include "fourier/etat_depart.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"

void Initialise(EtatAnalyse& etat, Fenetre& fenetre, const QString& repertoireTravail,
                const ReglagesRegionaux& reglages) {
    // Les réglages d'abord : la première ligne du journal est datée avec eux.
    PreparerEtatDepart(etat, reglages);
    etat.RepDepart = repertoireTravail;
    etat.NomTrace = etat.RepDepart + QStringLiteral("/Sonagrix.log");
    try {
        CreerTrace(etat);
    } catch (const ErreurSignalee& e) {
        // Control still reaches the final trace call on this path, so the flag is raised before
        // it.
        etat.JournalDesactive = true;
        fenetre.dialogues().erreur(QStringLiteral("Le journal %1 ne peut pas être créé : %2. "
                                                  "Sonagrix fonctionnera sans journal.")
                                       .arg(etat.NomTrace, e.texte()));
    }
    EcrireTrace(etat, QStringLiteral(" : fin d'initialisation des variables "));
}
