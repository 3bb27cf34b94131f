/*
 * Saves the transform as CSV and asks before replacing an existing file. The two commands call
 * each other: a refused overwrite opens the save-as box, and a name chosen there goes back through
 * the plain save. They share their outcome through NomCsv, EcrasementAccepte and TransformeeSauvee
 * in the state.
 */
#include "results/commande_enregistrer.h"

#include "common/fichier_atomique.h"
#include "rendu/csv_transformee.h"
#include "rendu/fichier_existe.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"

void Enregistrer1Click(EtatAnalyse& etat, Fenetre& fenetre, BoiteEnregistrerSous& boite) {
    etat.NomCsv = fenetre.texteChamp(Champ::NomTrans);
    if (FichierExiste(etat.NomCsv) && !etat.EcrasementAccepte) {
        if (fenetre.dialogues().question(QStringLiteral("Voulez vous écraser ") + etat.NomCsv +
                                         QStringLiteral("?"))) {
            etat.EcrasementAccepte = true;
            EcrireTrace(etat, QStringLiteral(" : décision d'écraser le fichier ") + etat.NomCsv);
        } else {
            SaveAsClick(etat, fenetre, boite);
        }
    }
    // Un enregistrer-sous imbriqué a pu changer NomCsv et les deux drapeaux.
    if (etat.TransformeeSauvee) {
        // True when the nested save-as has just written the file; without this return the outer
        // call would write it again.
        return;
    }
    if (FichierExiste(etat.NomCsv) && !etat.EcrasementAccepte) {
        // Reached when the overwrite was refused and the save-as box then abandoned: the existing
        // file stays.
        return;
    }
    if (etat.NomCsv.isEmpty()) {
        return;
    }
    // Écrit entier avant de prendre la place du précédent : un échec laisse celui-ci intact.
    // Sans écrasement accepté, le nom était libre : il est créé sans remplacement possible.
    if (etat.EcrasementAccepte) {
        EcrireFichierRemplace(etat.NomCsv, OctetsTransformee(etat));
    } else {
        EcrireFichierNeuf(etat.NomCsv, OctetsTransformee(etat));
    }
    etat.TransformeeSauvee = true;
    EcrireTrace(etat, QStringLiteral(" : enregistrement du fichier ") + etat.NomCsv);
}

void SaveAsClick(EtatAnalyse& etat, Fenetre& fenetre, BoiteEnregistrerSous& boite) {
    // Consent given for one file must not carry over to the next name.
    etat.EcrasementAccepte = false;
    ParametresDialogueFichier parametres;
    parametres.filtres = {QStringLiteral("Fichiers texte csv (*.csv)")};
    parametres.suffixeDefaut = QStringLiteral("csv");
    parametres.fichierInitial = boite.dernierNom;
    const std::optional<QString> choix = fenetre.dialogues().enregistrerFichier(parametres);
    if (!choix) {
        EcrireTrace(etat, QStringLiteral(" : abandon d'enregistrer sous... "));
        return;
    }
    boite.dernierNom = *choix;
    fenetre.definirTexteChamp(Champ::NomTrans, *choix);
    EcrireTrace(etat, QStringLiteral(" : choix d'enregistrer sous... ") +
                          fenetre.texteChamp(Champ::NomTrans));
    // Cleared so that the nested save does not return early on a transform already saved under
    // another name.
    etat.TransformeeSauvee = false;
    Enregistrer1Click(etat, fenetre, boite);
}
