// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rendu/enregistrer_image.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Nom proposé pour l'image du sonagramme d'un signal : <nom de base>-sonagramme.png.
QString NomImageSonagramme(const QString& nomBase);

// Format d'après l'extension du nom (« .png » ou « .bmp », sans égard aux majuscules) ; rien
// pour une autre extension.
std::optional<FormatImage> FormatImageDeNom(const QString& nom);

// Octets du fichier du sonagramme : PNG compressé sur tous les cœurs au niveau rapide, ou BMP
// 24 bits non compressé. Lève ErreurSignalee si l'image ne peut être codée.
QByteArray OctetsImageSonagramme(const QImage& image, FormatImage format);
