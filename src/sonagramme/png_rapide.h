// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// Fichier PNG (couleurs 8 bits par composante, sans transparence) d'une image, compressé par
// zlib au niveau le plus rapide, par bandes de lignes sur tous les cœurs : chaque bande est un
// morceau du même flux deflate, vidé sur une frontière d'octet, si bien que le fichier est
// un PNG ordinaire, d'un seul IDAT. Les lignes ne sont pas filtrées (filtre « None ») : les
// pixels d'un sonagramme reprennent les mêmes 256 teintes, que deflate retrouve telles
// quelles ; l'écart au voisin (« Sub », « Up ») les brouille, et le fichier était plus gros et
// plus lent à faire. Lève std::bad_alloc, ou ErreurSignalee si l'image est nulle ou si zlib
// échoue.
QByteArray OctetsPngRapide(const QImage& image);
