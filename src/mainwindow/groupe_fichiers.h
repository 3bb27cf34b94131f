#pragma once

#include "mainwindow/champ_texte.h"

#include <QGroupBox>

// Groupe « Fichiers » : les faits du fichier chargé, en lecture seule.
class GroupeFichiers : public QGroupBox {
public:
    explicit GroupeFichiers(QWidget* parent);
    // Dyn, Duree et leurs légendes sont posés sur la fenêtre, au-dessus du groupe.
    void creerChampsDeFenetre(QWidget* fenetre);

    ChampTexte* NomWave = nullptr;
    ChampTexte* NomTrans = nullptr;
    ChampTexte* TailleFic = nullptr;
    ChampTexte* Format = nullptr;
    ChampTexte* NbCanaux = nullptr;
    ChampTexte* FrEch = nullptr;
    ChampTexte* NbEch = nullptr;
    ChampTexte* Dyn = nullptr;
    ChampTexte* Duree = nullptr;
};
