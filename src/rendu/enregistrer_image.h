#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

struct EtatAnalyse;
class Dialogues;

// Fichier BMP d'une image RGB32 : 24 bits, non compressé.
QByteArray OctetsBmp(const QImage& image);

// « &Enregistrer » de la fenêtre de résultats : ImageResultat (déjà dessinée) sous
// NomBase.bmp, ou, l'écrasement refusé, sous le premier NomBase0.bmp … NomBase100.bmp libre.
// Le message de réussite ne vient qu'après l'écriture effective.
void EnregistrerImage(EtatAnalyse& etat, Dialogues& dialogues);
