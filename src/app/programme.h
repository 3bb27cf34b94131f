#pragma once

#include "common/reglages_regionaux.h"
#include "results/commande_enregistrer.h"
#include "state/commandes_programme.h"

#include <QString>
#include <memory>

struct EtatAnalyse;
class Dialogues;
class TSonagrix;
class TGraphResultat;
class TSonagramme;
class AideSonagrix;
class CurseurTemporel;
class Ecoute;

// Le programme assemblé : l'état unique, la fenêtre principale (initialisée pendant
// sa création) puis la fenêtre de résultats cachée ; il réalise les commandes que la fenêtre
// principale déclenche dans les dossiers plus hauts.
class Programme : private CommandesProgramme {
public:
    Programme(Dialogues& dialogues, const QString& repertoireTravail,
              const ReglagesRegionaux& reglages);
    ~Programme();

    EtatAnalyse& etat() { return *etat_; }
    TSonagrix& sonagrix() { return *sonagrix_; }
    TGraphResultat& graphResultat() { return *graphResultat_; }
    Ecoute& ecoute() { return *ecoute_; }
    CurseurTemporel& curseurEcoute() { return *curseur_; }
    TSonagramme& sonagramme() { return *sonagramme_; }
    // Nombre de demandes de fin reçues (la fin elle-même est celle de la boucle Qt).
    int demandesDeFin() const { return demandesDeFin_; }

private:
    void enregistrer() override;
    void enregistrerSous() override;
    void exporterBmp() override;
    void quitter() override;
    void montrerResultats() override;
    void actualiserResultats() override;
    void terminer() override;
    void indexAide() override;
    void sommaireAide() override;
    void aideContextuelle() override;
    void ecouterIntervalle() override;
    void ecouterSignal() override;
    void arreterEcoute() override;
    void montrerSonagramme() override;
    void signalOuvert() override;
    void vueTemporelleTracee() override;

    std::unique_ptr<EtatAnalyse> etat_;
    std::unique_ptr<TSonagrix> sonagrix_;
    std::unique_ptr<TGraphResultat> graphResultat_;
    std::unique_ptr<TSonagramme> sonagramme_;
    AideSonagrix* aide_ = nullptr; // enfant de la fenêtre principale, détruite avec elle
    // Détruits avant la fenêtre, dont le curseur se sert.
    std::unique_ptr<CurseurTemporel> curseur_;
    std::unique_ptr<Ecoute> ecoute_;
    BoiteEnregistrerSous enregistrerSous_; // dernier nom choisi pour la transformée
    int demandesDeFin_ = 0;
};
