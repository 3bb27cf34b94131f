/*
 * Derives the image name from the wave name field, stores it in the state, then shows the results
 * window. A base name "son" gives "son.bmp"; this command itself writes no image.
 */
#include "results/commande_exporter.h"

#include "state/commandes_programme.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"
#include "wave/nom_base.h"

void ExporterBMPClick(EtatAnalyse& etat, Fenetre& fenetre) {
    etat.NomBase = NomBaseDe(fenetre.texteChamp(Champ::NomWave));
    etat.NomBmp = etat.NomBase + QStringLiteral(".bmp");
    fenetre.commandes().montrerResultats();
    EcrireTrace(etat,
                QStringLiteral(" : Exportation graphe transformée dans ") + etat.NomBmp +
                    QStringLiteral(" : ouverture de la fenêtre graphique"),
                true);
}
