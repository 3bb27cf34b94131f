#pragma once

#include "state/commandes_programme.h"
#include "state/fenetre.h"

// Base des fenêtres sans écran (traitement par lot, fuzzeur) : tracés, barres, jauge et
// commandes des autres sous-systèmes ne font rien ; restent à fournir les boîtes, les
// panneaux, les champs et le contrôle des chiffres.
class FenetreSansEcran : public Fenetre {
public:
    void afficherProgression(const QString&, float) override {}
    bool montreProgression() const override { return false; }
    void repeindreBarreEtat() override {}
    void tracerTemps() override {}
    void tracerTFR() override {}
    void effacerVuesFrequence() override {}
    void definirPasPage(int) override {}
    void definirBarreFrequence(int, int, int) override {}
    CommandesProgramme& commandes() override { return sansEffet_; }

private:
    class CommandesSansEffet : public CommandesProgramme {
    public:
        void enregistrer() override {}
        void enregistrerSous() override {}
        void exporterBmp() override {}
        void quitter() override {}
        void montrerResultats() override {}
        void actualiserResultats() override {}
        void terminer() override {}
        void indexAide() override {}
        void sommaireAide() override {}
        void aideContextuelle() override {}
        void montrerSonagramme() override {}
        void signalOuvert() override {}
        void vueTemporelleTracee() override {}
        void ecouterIntervalle() override {}
        void ecouterSignal() override {}
        void arreterEcoute() override {}
    };
    CommandesSansEffet sansEffet_;
};
