#include "wave/commande_ouvrir.h"

#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"
#include "wave/analyse_defaut.h"
#include "wave/lire_wave.h"
#include "wave/nom_base.h"

namespace {

constexpr int32_t ExposantLimite = 12;

void DemanderEnregistrement(EtatAnalyse& etat, Fenetre& fenetre) {
    if (fenetre.dialogues().question(
            QStringLiteral("La transformée de Fourier n'est pas enregistrée ! La sauvegarder ?"))) {
        fenetre.enregistrerTransformee();
        EcrireTrace(etat, QStringLiteral(" : décision d'enregistrer ") + etat.NomCsv +
                              QStringLiteral(" avant d'ouvrir un nouveau fichier"));
    } else {
        EcrireTrace(etat,
                    QStringLiteral(" : décision d'ouvrir un nouveau fichier sans enregistrer la "
                                   "transformée"));
    }
}

// Chaque valeur est fixée dans l'état avant son champ : les gestionnaires de changement
// des champs, s'il y en a, trouvent ainsi un état déjà juste et n'y changent rien.
void DefinirAnalyseParDefaut(EtatAnalyse& etat, Fenetre& fenetre) {
    etat.DebutAna = 1;
    etat.ExpoAna = ExposantMaximal(etat.NbPoints);
    if (etat.ExpoAna > ExposantLimite) {
        etat.ExpoAna = ExposantLimite;
        fenetre.dialogues().avertissement(QStringLiteral("La longueur d'analyse est limitée à ") +
                                          QString::number(1 << ExposantLimite) +
                                          QStringLiteral(" points. Cliquez sur OK."));
    }
    etat.ExpoMax = etat.ExpoAna;
    fenetre.definirTexteChamp(Champ::Expo, QString::number(etat.ExpoAna));
    etat.LongAna = 1 << etat.ExpoAna;
    fenetre.definirTexteChamp(Champ::AnaLong, QString::number(etat.LongAna));
    etat.FinAna = etat.DebutAna + etat.LongAna - 1;
    fenetre.definirTexteChamp(Champ::AnaFin, QString::number(etat.FinAna));
    etat.IndiceZero = (etat.LongAna - 1) / 2;
    fenetre.definirTexteChamp(Champ::Ana1, QStringLiteral("1"));
}

} // namespace

void Ouvrir1Click(EtatAnalyse& etat, Fenetre& fenetre) {
    if (!etat.TransformeeSauvee) {
        DemanderEnregistrement(etat, fenetre);
    }
    // Une transformée non enregistrée est abandonnée une fois la question répondue ;
    // une boîte annulée laisse aussi le signal refusé.
    etat.TransformeeSauvee = true;
    etat.SignalValide = false;

    ParametresDialogueFichier parametres;
    parametres.titre = QStringLiteral("Choisir un fichier... ");
    parametres.filtres = {QStringLiteral("Fichier signal (*.wav)"),
                          QStringLiteral("Fichier transformé (*.wvt)")};
    parametres.suffixeDefaut = QStringLiteral("typ");
    const std::optional<QString> chemin = fenetre.dialogues().ouvrirFichier(parametres);
    if (chemin) {
        fenetre.panneau(0, QStringLiteral("Chargement"));
        fenetre.panneau(1, QStringLiteral("en cours..."));
        fenetre.definirTexteChamp(Champ::NomWave, *chemin);
        EcrireTrace(etat, QStringLiteral(" : Ouverture du fichier ") +
                              fenetre.texteChamp(Champ::NomWave));
        LireWave(*chemin, etat, fenetre); // une erreur de lecture termine la commande ici
        etat.NomBase = NomBaseDe(fenetre.texteChamp(Champ::NomWave));
        fenetre.panneau(1, QStringLiteral("Chargement terminé"));
    }
    EcrireTrace(etat, QStringLiteral(" : Fin de chargement du signal temporel"), true);

    fenetre.definirPasPage(PasPage(etat.NbPoints));
    if (etat.SignalValide) {
        DefinirAnalyseParDefaut(etat, fenetre);
    }
    fenetre.tracerTemps();

    etat.NomCsv = etat.NomBase + QStringLiteral(".csv");
    fenetre.definirTexteChamp(Champ::NomTrans, etat.NomCsv);
    // Un écrasement confirmé pour l'ancien nom ne vaut pas pour le nouveau.
    etat.EcrasementAccepte = false;
    EcrireTrace(etat, QStringLiteral(" : Fin de paramétrage de l'environnement"), true);
}
