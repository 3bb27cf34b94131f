#pragma once

#include "rendu/format_image.h"

#include <QByteArray>
#include <QImage>
#include <QString>

struct EtatAnalyse;
class Dialogues;

// Fichier BMP d'une image RGB32 : 24 bits, non compressé.
QByteArray OctetsBmp(const QImage& image);
// Fichier PNG de l'image, à la compression par défaut de zlib (sans perte).
QByteArray OctetsPng(const QImage& image);

QByteArray OctetsImage(const QImage& image, FormatImage format);

// « &Enregistrer » (BMP) et « Enregistrer en P&NG » de la fenêtre de résultats :
// ImageResultat (déjà dessinée) sous NomBase.ext, ou, l'écrasement refusé, sous le premier
// NomBase0.ext … NomBase100.ext libre. Le message de réussite ne vient qu'après l'écriture
// effective.
void EnregistrerImage(EtatAnalyse& etat, Dialogues& dialogues,
                      FormatImage format = FormatImage::Bmp);
