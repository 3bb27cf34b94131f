// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rendu/enregistrer_image.h"
#include "sonagramme/nom_image_sonagramme.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Octets du fichier du sonagramme : PNG compressé sur tous les cœurs au niveau rapide, ou BMP
// 24 bits non compressé. Lève ErreurSignalee si l'image ne peut être codée.
QByteArray OctetsImageSonagramme(const QImage& image, FormatImage format);
