#pragma once

#include "mainwindow/barre_etat.h"
#include "mainwindow/branchement.h"
#include "mainwindow/groupe_fichiers.h"
#include "mainwindow/groupe_fourier.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/redessin_vues.h"
#include "mainwindow/vue_frequentielle.h"
#include "mainwindow/vue_temporelle.h"
#include "mainwindow/zoom_vue.h"
#include "state/commandes_programme.h"
#include "state/fenetre.h"

#include <QAction>
#include <QMainWindow>
#include <array>
#include <memory>
#include <type_traits>

struct EtatAnalyse;
struct EspaceTFR;

// La fenêtre principale « Sonagrix V1.02 ». Ses gestionnaires appellent les commandes
// des sous-systèmes, chacune à travers le rapport général d'erreurs.
class TSonagrix : public QMainWindow, public Fenetre {
public:
    TSonagrix(EtatAnalyse& etat, Dialogues& dialogues, CommandesProgramme& commandes);
    ~TSonagrix() override;

    // Exécute une entrée appelée par Qt : une erreur s'affiche, le programme continue.
    void executer(const std::function<void()>& commande);
    // Le seul branchement d'un gestionnaire sur un signal d'un contrôle ou d'une entrée de
    // menu : il passe par le rapport général d'erreurs (ExecuterGestionnaire). Le gestionnaire
    // reçoit les arguments du signal, ou aucun.
    template <class Emetteur, class Classe, class... Arguments, class Gestionnaire>
    void brancher(Emetteur* emetteur, void (Classe::*signal)(Arguments...),
                  Gestionnaire gestionnaire) {
        connect(emetteur, signal, this, [this, gestionnaire](Arguments... arguments) {
            // Un tracé perdu pendant le gestionnaire (boîte modale) est refait après lui.
            redessin_->debutCommande();
            ExecuterGestionnaire(dialogues_, [&] {
                if constexpr (std::is_invocable_v<Gestionnaire, Arguments...>) {
                    gestionnaire(arguments...);
                } else {
                    gestionnaire();
                }
            });
            redessin_->finCommande();
        });
    }
    // Commande d'ouverture sur un chemin donné (argument, fichier déposé), sans la boîte.
    void ouvrirChemin(const QString& chemin);

    // Contrat des commandes
    Dialogues& dialogues() override { return dialogues_; }
    void panneau(int index, const QString& texte) override;
    void afficherProgression(const QString& libelle, float fraction) override;
    void terminerProgression() override;
    void repeindreBarreEtat() override;
    QString texteChamp(Champ champ) const override;
    void definirTexteChamp(Champ champ, const QString& texte) override;
    bool entierValide(const QString& texte) override;
    void tracerTemps() override;
    void tracerTFR() override;
    void effacerVuesFrequence() override;
    void definirPasPage(int pas) override;
    void definirBarreFrequence(int minimum, int maximum, int position) override;
    CommandesProgramme& commandes() override { return commandes_; }

    // Accès pour l'assemblage et les tests
    BarreEtat& barreEtat() { return *StatusBar1; }
    GroupeFichiers& fichiers() { return *Fichiers; }
    GroupeSignaux& signaux() { return *Signaux; }
    GroupeFourier& fourier() { return *Fourier; }
    VueTemporelle& vueTemporelle() { return *vueTemporelle_; }
    VueFrequentielle& vueFrequentielle() { return *vueFrequentielle_; }
    ZoomVue& zoom() { return *zoom_; }
    ChampTexte* champ(Champ champ) const;

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void creerControles();
    void creerMenus();
    void connecter();
    void connecterLectures();
    void ordreTabulation();
    QAction* action(QWidget* menu, const QString& nomObjet, const QString& legende,
                    const std::function<void()>& commande);
    void Imprimer1Click();
    // Une commande d'ouverture, puis les autres vues du signal prévenues.
    void ouvrir(const std::function<void()>& commande);
    // Vues du module et image des résultats, après un changement d'échelle.
    void retracerModules();

    EtatAnalyse& etat_;
    Dialogues& dialogues_;
    CommandesProgramme& commandes_;
    // Brouillon de la transformée, gardé pour toute l'exécution avec sa table des angles.
    std::unique_ptr<EspaceTFR> espaceTFR_;

    GroupeFichiers* Fichiers = nullptr;
    GroupeSignaux* Signaux = nullptr;
    GroupeFourier* Fourier = nullptr;
    BarreEtat* StatusBar1 = nullptr;
    std::unique_ptr<VueTemporelle> vueTemporelle_;
    std::unique_ptr<VueFrequentielle> vueFrequentielle_;
    std::unique_ptr<RedessinVues> redessin_;
    std::unique_ptr<ZoomVue> zoom_;
    // Chaque champ, au rang de son énumérateur.
    std::array<ChampTexte*, static_cast<std::size_t>(Champ::Nombre)> champs_{};
};
