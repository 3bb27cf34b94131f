#pragma once

#include "mainwindow/barre_defilement.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/champ_texte.h"

#include <QGroupBox>
#include <QLabel>

// Groupe « Domaine temporel » : les deux vues temporelles, leur barre, leurs champs
// de bord, et sous le canal 2 la phrase de l'intervalle d'analyse (Panel11).
class GroupeSignaux : public QGroupBox {
public:
    explicit GroupeSignaux(QWidget* parent);

    BoiteDessin* GraphTemp1 = nullptr;
    BoiteDessin* GraphTemp2 = nullptr;
    BarreDefilement* ScrollBar1 = nullptr;
    ChampTexte* PremierPoint = nullptr;
    ChampTexte* DernierPoint = nullptr;
    ChampTexte* Ana1 = nullptr;
    ChampTexte* Expo = nullptr;
    ChampTexte* AnaLong = nullptr;
    ChampTexte* AnaFin = nullptr;

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void placer();
    QGroupBox* creerCanal1();
    QGroupBox* creerCanal2();

    QGroupBox* Canal1Box = nullptr;
    QGroupBox* Canal2Box = nullptr;
    QLabel* Panel10 = nullptr;
    QLabel* Panel11 = nullptr;
};
