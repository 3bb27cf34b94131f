// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/image_sonagramme.h"

#include "sonagramme/png_rapide.h"

QString NomImageSonagramme(const QString& nomBase) {
    return nomBase + QStringLiteral("-sonagramme.png");
}

std::optional<FormatImage> FormatImageDeNom(const QString& nom) {
    for (const FormatImage format : {FormatImage::Png, FormatImage::Bmp}) {
        if (nom.endsWith(ExtensionImage(format), Qt::CaseInsensitive)) {
            return format;
        }
    }
    return std::nullopt;
}

QByteArray OctetsImageSonagramme(const QImage& image, FormatImage format) {
    // Le codeur PNG de Qt (libpng) essaie chaque filtre sur chaque ligne, dans un seul fil :
    // 97 ms pour l'image du plus gros signal.
    return format == FormatImage::Png ? OctetsPngRapide(image) : OctetsBmp(image);
}
