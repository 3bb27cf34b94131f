#include "app/programme.h"

#include "app/commande_quitter.h"
#include "app/commandes_aide.h"
#include "app/initialise.h"
#include "mainwindow/tsonagrix.h"
#include "results/commande_enregistrer.h"
#include "results/commande_exporter.h"
#include "results/tgraph_resultat.h"
#include "state/etat_analyse.h"

#include <QCoreApplication>

Programme::Programme(Dialogues& dialogues, const QString& repertoireTravail,
                     const ReglagesRegionaux& reglages)
    : etat_(std::make_unique<EtatAnalyse>()) {
    sonagrix_ = std::make_unique<TSonagrix>(*etat_, dialogues);
    sonagrix_->executer([&] { Initialise(*etat_, *sonagrix_, repertoireTravail, reglages); });
    graphResultat_ = std::make_unique<TGraphResultat>(*etat_, *sonagrix_);

    EtatAnalyse& etat = *etat_;
    TSonagrix& fenetre = *sonagrix_;
    CommandesExternes commandes;
    commandes.enregistrer = [this, &etat, &fenetre] {
        Enregistrer1Click(etat, fenetre, enregistrerSous_);
    };
    commandes.enregistrerSous = [this, &etat, &fenetre] {
        SaveAsClick(etat, fenetre, enregistrerSous_);
    };
    commandes.exporterBmp = [&etat, &fenetre] { ExporterBMPClick(etat, fenetre); };
    commandes.quitter = [&etat, &fenetre] { Quitter1Click(etat, fenetre); };
    commandes.montrerResultats = [this] { graphResultat_->show(); };
    auto* aide = new AideSonagrix(etat, dialogues, sonagrix_.get()); // détruite avec la fenêtre
    commandes.indexAide = [aide] { aide->Indexdelaide1Click(); };
    commandes.sommaireAide = [aide] { aide->Sommairedelaide1Click(); };
    commandes.aideContextuelle = [aide] { aide->AideContextuelle(); };
    commandes.terminer = [this] {
        ++demandesDeFin_;
        QCoreApplication::quit();
    };
    sonagrix_->definirCommandes(std::move(commandes));
}

Programme::~Programme() = default;
