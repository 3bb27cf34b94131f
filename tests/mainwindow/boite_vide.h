#pragma once

#include "mainwindow/boite_dessin.h"

#include <QImage>
#include <QPalette>

// Vrai si l'image de la boîte n'a que la couleur de son fond.
inline bool EstVide(const BoiteDessin& boite) {
    const QRgb fond = boite.palette().color(QPalette::Window).rgb();
    const QImage& image = boite.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != fond) {
                return false;
            }
        }
    }
    return true;
}
