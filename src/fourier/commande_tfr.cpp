#include "fourier/commande_tfr.h"

#include "fourier/fenetre_analyse.h"
#include "fourier/moteur_tfr.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"
#include "state/signal_charge.h"

#include <memory>
#include <vector>

// Les tableaux de l'état servent de tableaux de travail et de spectres au moteur.
static_assert(CapaciteTFR == EtatAnalyse::CapaciteSpectre);

namespace {

// Les deux canaux de l'intervalle d'analyse, puis la barre fréquentielle et les vues.
void CalculerEtTracer(EtatAnalyse& etat, Fenetre& fenetre, EspaceTFR& espace) {
    EcrireTrace(etat, QStringLiteral(" : début de calcul de transformation de Fourier"));

    CanalTFR canal;
    canal.N = etat.LongAna;
    canal.IndiceZero = etat.IndiceZero;
    canal.TravailRe = &etat.TravailRe;
    canal.TravailIm = &etat.TravailIm;
    canal.MaxModule = &etat.MaxModule;
    // Fenêtre rectangulaire : aucun poids, le calcul de toujours.
    std::vector<double> poids;
    if (etat.Fenetre != FenetreAnalyse::Rectangulaire) {
        poids.resize(static_cast<std::size_t>(etat.LongAna));
        PoidsFenetre(etat.Fenetre, etat.LongAna, poids.data());
        canal.Poids = poids.data();
    }
    etat.FenetreTransformee = etat.Fenetre;
    // Sans jauge (le lot), pas de rappel : le moteur parcourt alors les papillons dans l'ordre
    // le plus rapide.
    if (fenetre.montreProgression()) {
        canal.Progression = [&fenetre](const QString& libelle, float fraction) {
            fenetre.afficherProgression(libelle, fraction);
        };
    }

    canal.echantillons = &etat.Canal1[static_cast<std::size_t>(etat.DebutAna)];
    canal.SpectreRe = &etat.Spectre1Re;
    canal.SpectreIm = &etat.Spectre1Im;
    canal.RemiseAZeroMax = true;
    canal.Libelle = QStringLiteral("canal 1 réalisé : ");
    canal.ApresPremierEtage = [&fenetre] {
        fenetre.panneau(0, QStringLiteral("Calcul TFR"));
        fenetre.repeindreBarreEtat();
    };
    TransformerCanal(canal, espace);
    fenetre.terminerProgression();

    if (etat.NbVoies == 2) {
        canal.echantillons = &etat.Canal2[static_cast<std::size_t>(etat.DebutAna)];
        canal.SpectreRe = &etat.Spectre2Re;
        canal.SpectreIm = &etat.Spectre2Im;
        canal.RemiseAZeroMax = false; // le maximum couvre les deux canaux
        canal.Libelle = QStringLiteral("canal 2 réalisé : ");
        canal.ApresPremierEtage = nullptr;
        TransformerCanal(canal, espace);
        fenetre.terminerProgression();
    }

    fenetre.definirBarreFrequence(0, etat.LongAna - 1, etat.IndiceZero);
    fenetre.tracerTFR();
    etat.TransformeeSauvee = false;
}

} // namespace

void LanceTFRClick(EtatAnalyse& etat, Fenetre& fenetre) {
    // Brouillon hors de la pile : il tient environ 64 Kio.
    const auto espace = std::make_unique<EspaceTFR>();
    LanceTFRClick(etat, fenetre, *espace);
}

void LanceTFRClick(EtatAnalyse& etat, Fenetre& fenetre, EspaceTFR& espace) {
    if (SignalCharge(etat, fenetre.dialogues())) {
        CalculerEtTracer(etat, fenetre, espace);
    }
    fenetre.panneau(1, QStringLiteral("calcul terminé"));
    EcrireTrace(etat, QStringLiteral(" : fin de calcul de transformation de Fourier"));
}
