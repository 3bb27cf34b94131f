// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

enum class FormatImage { Png, Bmp };

// Nom proposé pour l'image du sonagramme d'un signal : <nom de base>-sonagramme.png.
QString NomImageSonagramme(const QString& nomBase);

// Format d'après l'extension du nom (« .png » ou « .bmp », sans égard aux majuscules) ; rien
// pour une autre extension.
std::optional<FormatImage> FormatImageDeNom(const QString& nom);

// Octets du fichier : PNG compressé à un niveau rapide, ou BMP 24 bits non compressé. Lève
// ErreurSignalee si Qt ne peut coder l'image.
QByteArray OctetsImage(const QImage& image, FormatImage format);
