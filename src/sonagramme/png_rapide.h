// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// Fichier PNG (couleurs 8 bits par composante, sans transparence) d'une image, compressé par
// zlib au niveau le plus rapide, par bandes de lignes sur tous les cœurs : chaque bande est un
// morceau du même flux deflate, vidé sur une frontière d'octet, si bien que le fichier est
// un PNG ordinaire. Chaque ligne est filtrée par « Sub » (écart au pixel de gauche), qui
// compresse bien les dégradés. Lève std::bad_alloc ou ErreurSignalee si zlib échoue.
QByteArray OctetsPngRapide(const QImage& image);
