#pragma once

#include "rendu/rendu_resultat.h"

#include <QMainWindow>
#include <functional>

struct EtatAnalyse;
class Fenetre;
class QAction;
class QScrollArea;
class BoiteResultat;

// Fenêtre « Résultats graphiques », créée cachée au démarrage. Son image est refaite
// entière à chaque peinture et gardée dans l'état pour l'enregistrement.
class TGraphResultat : public QMainWindow {
public:
    TGraphResultat(EtatAnalyse& etat, Fenetre& principale);

    // Peinture de PaintBox2 : maximise, refait l'image, la copie, revient en haut à gauche
    // après une activation.
    void Dessine(QPainter& peintre);
    // Portée horizontale de ScrollBox1, fixée à l'affichage.
    void Ajuste();
    void FormActivate();

    void SavePicture();
    // « Enregistrer en P&NG » : comme « &Enregistrer », en PNG sous NomBase.png.
    void EnregistrerPng();
    // « &Copier l'image » (Ctrl+C) : l'image des résultats dans le presse-papiers.
    void CopierImage();
    // « Copier les &valeurs » : le texte du CSV de la transformée dans le presse-papiers.
    void CopierValeurs();
    void Imprimer1Click();
    void QuitteGraph();

    QScrollArea* defilement() const { return ScrollBox1; }
    QWidget* boiteDessin() const;

protected:
    void showEvent(QShowEvent* evenement) override;
    bool event(QEvent* evenement) override;

private:
    // L'image des résultats, dessinée d'abord si aucune peinture ne l'a encore faite.
    const QImage& imageDessinee();
    void creerControles();
    void creerMenus();
    QAction* action(const QString& nomObjet, const QString& legende,
                    void (TGraphResultat::*commande)());

    EtatAnalyse& etat_;
    Fenetre& principale_;
    QScrollArea* ScrollBox1 = nullptr;
    BoiteResultat* PaintBox2 = nullptr;
};
