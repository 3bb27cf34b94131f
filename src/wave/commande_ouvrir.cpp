#include "wave/commande_ouvrir.h"

#include "state/commandes_programme.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"
#include "state/question_enregistrer.h"
#include "wave/intervalle_defaut.h"
#include "wave/lire_wave.h"
#include "wave/nom_base.h"

#include <functional>

namespace {

void DemanderEnregistrement(EtatAnalyse& etat, Fenetre& fenetre) {
    if (fenetre.dialogues().question(QuestionTransformeeNonEnregistree())) {
        fenetre.commandes().enregistrer();
        EcrireTrace(etat, QStringLiteral(" : décision d'enregistrer ") + etat.NomCsv +
                              QStringLiteral(" avant d'ouvrir un nouveau fichier"));
    } else {
        EcrireTrace(etat,
                    QStringLiteral(" : décision d'ouvrir un nouveau fichier sans enregistrer la "
                                   "transformée"));
    }
}

ParametresDialogueFichier ParametresOuverture() {
    ParametresDialogueFichier parametres;
    parametres.titre = QStringLiteral("Choisir un fichier... ");
    parametres.filtres = {QStringLiteral("Fichier signal (*.wav)"),
                          QStringLiteral("Fichier transformé (*.wvt)")};
    parametres.suffixeDefaut = QStringLiteral("typ");
    return parametres;
}

// Étapes de la commande ; choisir() tient lieu de la boîte d'ouverture.
void Ouvrir(EtatAnalyse& etat, Fenetre& fenetre,
            const std::function<std::optional<QString>()>& choisir) {
    if (!etat.TransformeeSauvee) {
        DemanderEnregistrement(etat, fenetre);
    }
    // Une transformée non enregistrée est abandonnée une fois la question répondue ;
    // une boîte annulée laisse aussi le signal refusé.
    etat.TransformeeSauvee = true;
    etat.SignalValide = false;

    const std::optional<QString> chemin = choisir();
    SuiviLecture suivi;
    if (chemin) {
        fenetre.panneau(0, QStringLiteral("Chargement"));
        fenetre.panneau(1, QStringLiteral("en cours..."));
        fenetre.definirTexteChamp(Champ::NomWave, *chemin);
        EcrireTrace(etat, QStringLiteral(" : Ouverture du fichier ") +
                              fenetre.texteChamp(Champ::NomWave));
        try {
            LireWave(*chemin, etat, fenetre, suivi);
        } catch (...) {
            // Une lecture interrompue laisse des échantillons mêlés de deux fichiers : le
            // signal n'est plus utilisable. L'erreur termine la commande ici.
            etat.SignalValide = false;
            throw;
        }
        etat.NomBase = NomBaseDe(fenetre.texteChamp(Champ::NomWave));
        fenetre.panneau(1, QStringLiteral("Chargement terminé"));
    }
    EcrireTrace(etat, QStringLiteral(" : Fin de chargement du signal temporel"), true);

    fenetre.definirPasPage(PasPage(etat.NbPoints));
    if (etat.SignalValide) {
        DefinirAnalyseParDefaut(etat, fenetre);
    }
    fenetre.tracerTemps();
    if (etat.SignalValide && suivi.longueurInconnue) {
        // Dit en dernier, pour rester visible : les tailles de l'en-tête n'ont pas servi.
        fenetre.panneau(1, QStringLiteral("Longueur inconnue (écriture en flux) : ") +
                               QString::number(etat.NbPoints) +
                               QStringLiteral(" échantillons lus"));
    }

    etat.NomCsv = etat.NomBase + QStringLiteral(".csv");
    fenetre.definirTexteChamp(Champ::NomTrans, etat.NomCsv);
    // Un écrasement confirmé pour l'ancien nom ne vaut pas pour le nouveau.
    etat.EcrasementAccepte = false;
    EcrireTrace(etat, QStringLiteral(" : Fin de paramétrage de l'environnement"), true);
}

} // namespace

void Ouvrir1Click(EtatAnalyse& etat, Fenetre& fenetre) {
    Ouvrir(etat, fenetre, [&] { return fenetre.dialogues().ouvrirFichier(ParametresOuverture()); });
}

void OuvrirChemin(EtatAnalyse& etat, Fenetre& fenetre, const QString& chemin) {
    Ouvrir(etat, fenetre, [&] { return std::optional<QString>(chemin); });
}
