// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/nom_image_sonagramme.h"

// Builds the suggested image file name and, the other way, finds a format by testing a name
// against the extension of each one.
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
