// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rendu/format_image.h"

#include <QString>
#include <optional>

// Nom proposé pour l'image du sonagramme d'un signal : <nom de base>-sonagramme.png.
QString NomImageSonagramme(const QString& nomBase);

// Format d'après l'extension du nom (« .png » ou « .bmp », sans égard aux majuscules) ; rien
// pour une autre extension. Sans Qt Gui : le lot nomme ses sorties sans charger le dessin.
std::optional<FormatImage> FormatImageDeNom(const QString& nom);
