// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <array>

// Palettes des niveaux : « couleurs » (du violet sombre au jaune, clarté croissante et
// régulière, lisible aussi par un daltonien) et « gris » (blanc pour le plus faible, noir
// pour le plus fort, comme un sonagramme imprimé).
enum class Palette { Couleurs, Gris };

inline constexpr int TeintesPalette = 256;

// Teinte 0 : niveau le plus faible montré ; teinte 255 : 0 dBFS.
std::array<QRgb, TeintesPalette> TeintesDe(Palette palette);
