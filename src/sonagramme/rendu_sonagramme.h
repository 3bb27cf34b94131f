// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sonagramme/geometrie_sonagramme.h"
#include "sonagramme/palette_sonagramme.h"

#include <QChar>
#include <QImage>
#include <cstdint>

class QPainter;
struct Sonagramme;

// Image d'un sonagramme, la même à l'écran et dans un fichier : bandes des voies, axes
// gradués (secondes, hertz), titres et échelle des couleurs en dB, nombres au séparateur
// décimal donné. Une colonne de pixels qui couvre plusieurs trames montre le plus fort de
// leurs niveaux (un bruit bref reste visible quelle que soit la largeur) ; une ligne qui
// couvre plusieurs cases, le plus fort de ces cases. Un niveau sous −dynamique dB prend la
// teinte la plus faible.
QImage DessinerSonagramme(const Sonagramme& s, QSize taille, Palette palette,
                          QChar separateurDecimal);

// Charge la police des axes (et la base des polices de la plate-forme) d'avance.
void PreparerPoliceAxes();

// Taille de l'image du lot : une colonne par trame et une ligne par case, bornées.
QSize TailleImageLot(const Sonagramme& s);

// Repères de la fenêtre, posés sur l'image : l'intervalle d'analyse (trames de 1) en bande
// cyan, la portée de la vue temporelle en deux traits blancs pointillés.
struct ReperesSonagramme {
    int32_t debutAna = 0;
    int32_t finAna = 0;
    int32_t premiereVue = 0;
    int32_t derniereVue = 0;
    bool operator==(const ReperesSonagramme&) const = default;
};
void DessinerReperes(QPainter& peintre, const GeometrieSonagramme& g, const Sonagramme& s,
                     const ReperesSonagramme& reperes);
