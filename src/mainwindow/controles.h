#pragma once

#include "mainwindow/bouton_commande.h"
#include "mainwindow/champ_texte.h"
#include "state/fenetre.h"

#include <QLabel>

// Petites fabriques des contrôles de la fenêtre principale, à la position et à la
// taille du dessin de la fenêtre.
QLabel* PanneauLegende(const QString& nomObjet, const QString& legende, QRect geometrie,
                       QWidget* parent);
// Le champ, nommé et rempli d'après sa ligne de la table des champs.
ChampTexte* NouveauChamp(Champ champ, QRect geometrie, QWidget* parent, bool lectureSeule = false,
                         bool fondArgent = false);
