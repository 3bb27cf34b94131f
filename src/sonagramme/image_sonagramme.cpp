// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/image_sonagramme.h"

#include "common/erreur_signalee.h"
#include "sonagramme/png_rapide.h"

#include <QBuffer>
#include <QImageWriter>

QString NomImageSonagramme(const QString& nomBase) {
    return nomBase + QStringLiteral("-sonagramme.png");
}

std::optional<FormatImage> FormatImageDeNom(const QString& nom) {
    if (nom.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        return FormatImage::Png;
    }
    if (nom.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        return FormatImage::Bmp;
    }
    return std::nullopt;
}

QByteArray OctetsImage(const QImage& image, FormatImage format) {
    if (format == FormatImage::Png) {
        // Le codeur PNG de Qt (libpng) essaie chaque filtre sur chaque ligne, dans un seul
        // fil : 97 ms pour l'image du plus gros signal.
        return OctetsPngRapide(image);
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!QImageWriter(&tampon, "BMP").write(image.convertToFormat(QImage::Format_RGB32))) {
        throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en BMP"));
    }
    return octets;
}
