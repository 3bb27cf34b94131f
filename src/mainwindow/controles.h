#pragma once

#include "mainwindow/bouton_commande.h"
#include "mainwindow/champ_texte.h"

#include <QLabel>

// Petites fabriques des contrôles de la fenêtre principale, à la position et à la
// taille du dessin de la fenêtre.
QLabel* PanneauLegende(const QString& nomObjet, const QString& legende, QRect geometrie,
                       QWidget* parent);
ChampTexte* NouveauChamp(const QString& nomObjet, const QString& texte, QRect geometrie,
                         QWidget* parent, bool lectureSeule = false, bool fondArgent = false);
