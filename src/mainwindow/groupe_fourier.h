/*
 * Declares a group box whose public pointers give direct access to its views, bounds, scroll bar
 * and button, while the boxes around them stay private. The constructor sets all the pointers, and
 * later resizes only move the widgets.
 */
#pragma once

#include "mainwindow/barre_defilement.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/champ_texte.h"

#include <QGroupBox>
#include <QPushButton>

// Groupe « Domaine fréquentiel » : module et phase de chaque canal, barre des
// fréquences, bornes affichées et bouton de la transformée.
class GroupeFourier : public QGroupBox {
public:
    explicit GroupeFourier(QWidget* parent);

    BoiteDessin* Module1 = nullptr;
    BoiteDessin* Phase1 = nullptr;
    BoiteDessin* Module2 = nullptr;
    BoiteDessin* Phase2 = nullptr;
    BarreDefilement* ScrollBar2 = nullptr;
    ChampTexte* PremFreq = nullptr;
    ChampTexte* DernFreq = nullptr;
    QPushButton* LanceTFR = nullptr;

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void placer();
    // Returns the new box and hands its two views back through module and phase.
    QGroupBox* creerCanal(const QString& nomObjet, BoiteDessin*& module, BoiteDessin*& phase,
                          const QString& nomModule, const QString& nomPhase);
    QWidget* creerPanneauBas();

    QGroupBox* Canal1FBox = nullptr;
    QGroupBox* Canal2FBox = nullptr;
    QWidget* Panel12 = nullptr;
};
