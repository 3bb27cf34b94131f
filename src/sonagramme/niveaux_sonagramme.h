// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sonagramme/geometrie_sonagramme.h"
#include "sonagramme/palette_sonagramme.h"

#include <QImage>
#include <array>

struct Sonagramme;

// Fond et niveaux d'une image RGB32 de sonagramme, écrits directement dans ses lignes sur
// tous les cœurs : blanc hors des bandes, la teinte la plus faible dans les bandes, puis, si
// niveaux, le niveau de chaque pixel des bandes (les pixels des bandes hors de l'image sont
// laissés). Une colonne qui couvre plusieurs trames montre le plus fort de leurs niveaux ;
// une ligne qui couvre plusieurs cases, le plus fort de ces cases.
void PeindreFondEtNiveaux(QImage& image, const GeometrieSonagramme& g, const Sonagramme& s,
                          const std::array<QRgb, TeintesPalette>& teintes, bool niveaux);
