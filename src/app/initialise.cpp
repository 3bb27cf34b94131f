#include "app/initialise.h"

#include "common/erreur_signalee.h"
#include "fourier/phase_table.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"

void Initialise(EtatAnalyse& etat, Fenetre& fenetre, const QString& repertoireTravail,
                const ReglagesRegionaux& reglages) {
    etat.Reglages = reglages;
    etat.RepDepart = repertoireTravail;
    etat.NomTrace = etat.RepDepart + QStringLiteral("/Sonagrix.log");
    try {
        CreerTrace(etat);
    } catch (const ErreurSignalee& e) {
        etat.JournalDesactive = true;
        fenetre.dialogues().erreur(QStringLiteral("Le journal %1 ne peut pas être créé : %2. "
                                                  "Sonagrix fonctionnera sans journal.")
                                       .arg(etat.NomTrace, e.texte()));
    }
    etat.EcrasementAccepte = false;
    etat.TransformeeSauvee = true;
    etat.DebutVue = 0;
    RemplirTableCos(etat.TableCos);
    EcrireTrace(etat, QStringLiteral(" : fin d'initialisation des variables "));
}
