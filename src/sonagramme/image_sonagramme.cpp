// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/image_sonagramme.h"

#include "sonagramme/png_rapide.h"

QByteArray OctetsImageSonagramme(const QImage& image, FormatImage format) {
    // Le codeur PNG de Qt (libpng) essaie chaque filtre sur chaque ligne, dans un seul fil :
    // 97 ms pour l'image du plus gros signal.
    return format == FormatImage::Png ? OctetsPngRapide(image) : OctetsBmp(image);
}
