// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/image_sonagramme.h"

#include "common/erreur_signalee.h"

#include <QBuffer>
#include <QImageWriter>

namespace {
// Qualité PNG de Qt : 100 − 11 × niveau de zlib ; 80 donne le niveau 1, le plus rapide qui
// compresse encore.
constexpr int QualitePngRapide = 80;
} // namespace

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
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, format == FormatImage::Png ? "PNG" : "BMP");
    if (format == FormatImage::Png) {
        ecrivain.setQuality(QualitePngRapide);
    }
    if (!ecrivain.write(image.convertToFormat(QImage::Format_RGB32))) {
        throw ErreurSignalee(
            QStringLiteral("L'image ne peut être codée en %1")
                .arg(format == FormatImage::Png ? QStringLiteral("PNG") : QStringLiteral("BMP")));
    }
    return octets;
}
