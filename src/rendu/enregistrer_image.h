#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <string_view>

struct EtatAnalyse;
class Dialogues;

// Fichier BMP d'une image RGB32 : 24 bits, non compressé.
QByteArray OctetsBmp(const QImage& image);
// Fichier PNG de l'image, à la compression par défaut de zlib (sans perte).
QByteArray OctetsPng(const QImage& image);

enum class FormatImage { Bmp, Png };
QByteArray OctetsImage(const QImage& image, FormatImage format);
// Extension du format, point compris : « .bmp » ou « .png ».
QString ExtensionImage(FormatImage format);
// « bmp » ou « png » (valeurs de --format-image) ; rien pour un autre nom.
const char* NomFormatImage(FormatImage format);
std::optional<FormatImage> FormatImageDepuisNom(std::string_view nom);

// « &Enregistrer » (BMP) et « Enregistrer en P&NG » de la fenêtre de résultats :
// ImageResultat (déjà dessinée) sous NomBase.ext, ou, l'écrasement refusé, sous le premier
// NomBase0.ext … NomBase100.ext libre. Le message de réussite ne vient qu'après l'écriture
// effective.
void EnregistrerImage(EtatAnalyse& etat, Dialogues& dialogues,
                      FormatImage format = FormatImage::Bmp);
