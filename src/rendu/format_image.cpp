/*
 * Maps image formats to their file extensions and command-line names, and back.
 */
#include "rendu/format_image.h"

QString ExtensionImage(FormatImage format) {
    return format == FormatImage::Png ? QStringLiteral(".png") : QStringLiteral(".bmp");
}

const char* NomFormatImage(FormatImage format) {
    return format == FormatImage::Png ? "png" : "bmp";
}

// Compares with NomFormatImage, so both directions share one spelling; the match is
// case-sensitive.
std::optional<FormatImage> FormatImageDepuisNom(std::string_view nom) {
    for (const FormatImage format : {FormatImage::Bmp, FormatImage::Png}) {
        if (nom == NomFormatImage(format)) {
            return format;
        }
    }
    return std::nullopt;
}
