// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sonagramme/calcul_en_fond.h"
#include "sonagramme/reglages_sonagramme.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

struct EtatAnalyse;
class Fenetre;
class QComboBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class VueSonagramme;

// Fenêtre « Sonagramme » : le spectre de tout le signal au fil du temps, calculé hors du fil
// de l'interface, lié à l'intervalle d'analyse de la fenêtre principale.
class TSonagramme : public QMainWindow {
public:
    TSonagramme(EtatAnalyse& etat, Fenetre& principale);
    ~TSonagramme() override;

    // « &Sonagramme » : la fenêtre pour le signal chargé, ou la boîte « pas de signal ».
    void Sonagramme1Click();
    // Après chaque ouverture (réussie ou non) : calcul en cours annulé, taille et pas par
    // défaut du nouveau signal, nouveau calcul si la fenêtre est ouverte.
    void signalOuvert();
    // Après chaque tracé de la vue temporelle : bande de l'intervalle et repère de la vue.
    void suivreVueTemporelle();
    // « &Enregistrer » : l'image à la taille de la vue, sans les repères.
    void Enregistrer1Click();

    const ReglagesSonagramme& reglages() const { return reglages_; }
    // Comme un choix dans les listes : recalcule si la taille, le pas ou la fenêtre changent.
    void choisir(const ReglagesSonagramme& reglages);
    VueSonagramme& vue() const { return *vue_; }
    CalculEnFond& calcul() { return calcul_; }
    QString lecture() const;
    QString message() const;
    QProgressBar& jauge() const { return *jauge_; }

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void creerControles();
    void creerMenus();
    void connecter();
    void executer(const std::function<void()>& commande);
    void remplirPas();
    void relancer();
    void recu(std::shared_ptr<Sonagramme> sonagramme);
    void suivreCalcul();
    void afficherMessage(const QString& texte);
    void lireControles();

    EtatAnalyse& etat_;
    Fenetre& principale_;
    ReglagesSonagramme reglages_;
    CalculEnFond calcul_{*this};
    QTimer minuterie_;
    bool aJour_ = false; // la vue montre le signal chargé avec ces réglages
    // Le dernier sonagramme reçu, que montre la vue : la dynamique s'y change sans copie.
    std::shared_ptr<Sonagramme> resultat_;

    VueSonagramme* vue_ = nullptr;
    QComboBox* taille_ = nullptr;
    QComboBox* pas_ = nullptr;
    QComboBox* fenetre_ = nullptr;
    QSpinBox* dynamique_ = nullptr;
    QComboBox* palette_ = nullptr;
    QLabel* lecture_ = nullptr;
    QLabel* message_ = nullptr;
    QProgressBar* jauge_ = nullptr;
};
