/*
 * Builds the state, the windows and the playback objects in order of dependency, then passes on
 * the commands that arrive through the CommandesProgramme interface. These objects work on the
 * same EtatAnalyse, owned here. Some commands can arrive while the constructor is still running,
 * which is why certain handlers test their target first.
 */
#include "app/programme.h"

#include "app/commande_quitter.h"
#include "app/commandes_aide.h"
#include "app/initialise.h"
#include "ecoute/curseur_temporel.h"
#include "ecoute/ecoute.h"
#include "fenetre_sonagramme/tsonagramme.h"
#include "mainwindow/tsonagrix.h"
#include "results/commande_enregistrer.h"
#include "results/commande_exporter.h"
#include "results/tgraph_resultat.h"
#include "state/etat_analyse.h"

#include <QAction>
#include <QCoreApplication>

Programme::Programme(Dialogues& dialogues, const QString& repertoireTravail,
                     const ReglagesRegionaux& reglages)
    : etat_(std::make_unique<EtatAnalyse>()) {
    // The base is private, so the conversion is only allowed inside the class; make_unique could
    // not do it from *this.
    CommandesProgramme& commandes = *this;
    sonagrix_ = std::make_unique<TSonagrix>(*etat_, dialogues, commandes);
    // Runs once the window exists, since a log failure is shown through it, and before the other
    // windows receive the state.
    sonagrix_->executer([&] { Initialise(*etat_, *sonagrix_, repertoireTravail, reglages); });
    graphResultat_ = std::make_unique<TGraphResultat>(*etat_, *sonagrix_);
    sonagramme_ = std::make_unique<TSonagramme>(*etat_, *sonagrix_);
    aide_ = new AideSonagrix(*etat_, dialogues, sonagrix_.get());
    GroupeSignaux& signaux = sonagrix_->signaux();
    curseur_ = std::make_unique<CurseurTemporel>(*etat_, sonagrix_->vueTemporelle(),
                                                 *signaux.GraphTemp1, *signaux.GraphTemp2,
                                                 *signaux.ScrollBar1, sonagramme_->vue());
    // Uses the cursor, so it is created after it; members are destroyed in reverse order, so it
    // also goes first.
    ecoute_ = std::make_unique<Ecoute>(*etat_, *sonagrix_, *curseur_);
    // The action is found by its object name, which must stay the same on both sides.
    auto* arreter = sonagrix_->findChild<QAction*>(QStringLiteral("ArreterEcoute"));
    ecoute_->surEnCours = [arreter](bool enCours) { arreter->setEnabled(enCours); };
}

// Defined here, where the types only declared in the header are complete, as unique_ptr requires
// to delete them.
Programme::~Programme() = default;

void Programme::enregistrer() {
    Enregistrer1Click(*etat_, *sonagrix_, enregistrerSous_);
}

void Programme::enregistrerSous() {
    SaveAsClick(*etat_, *sonagrix_, enregistrerSous_);
}

void Programme::exporterBmp() {
    ExporterBMPClick(*etat_, *sonagrix_);
}

void Programme::quitter() {
    Quitter1Click(*etat_, *sonagrix_);
}

void Programme::montrerResultats() {
    graphResultat_->show();
}

void Programme::actualiserResultats() {
    // The window may not exist yet, and a hidden one needs no repaint.
    if (graphResultat_ != nullptr && graphResultat_->isVisible()) {
        graphResultat_->boiteDessin()->update();
    }
}

void Programme::terminer() {
    // Counted even when no event loop is running, a case where quit() has no effect.
    ++demandesDeFin_;
    QCoreApplication::quit();
}

void Programme::indexAide() {
    aide_->Indexdelaide1Click();
}

void Programme::sommaireAide() {
    aide_->Sommairedelaide1Click();
}

void Programme::aideContextuelle() {
    aide_->AideContextuelle();
}

void Programme::ecouterIntervalle() {
    ecoute_->ecouterIntervalle();
}

void Programme::ecouterSignal() {
    ecoute_->ecouterSignal();
}

void Programme::arreterEcoute() {
    ecoute_->arreter();
}

void Programme::montrerSonagramme() {
    sonagramme_->Sonagramme1Click();
}

void Programme::signalOuvert() {
    sonagramme_->signalOuvert();
}

void Programme::vueTemporelleTracee() {
    // Le premier tracé a lieu pendant la construction de la fenêtre principale.
    if (sonagramme_) {
        sonagramme_->suivreVueTemporelle();
    }
}
