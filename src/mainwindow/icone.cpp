/*
 * Paints a sine curve above eight vertical bars in a pixmap and returns it as an icon; a QPixmap
 * needs the GUI application object to exist first.
 */
#include "mainwindow/icone.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

QIcon IconeSonagrix() {
    QPixmap image(32, 32);
    image.fill(QColor(0, 0, 128));
    QPainter peintre(&image);
    peintre.setPen(QPen(QColor(255, 0, 0), 1));
    QPoint precedent(1, 10);
    for (int x = 1; x < 31; ++x) {
        // The curve stays between rows 3 and 17; x = 1 gives 10 - 4 = 6.
        const QPoint point(x, 10 - static_cast<int>(std::lround(7 * std::sin(x * 0.6))));
        peintre.drawLine(precedent, point);
        precedent = point;
    }
    peintre.setPen(QPen(QColor(0, 255, 0), 2));
    const int hauteurs[] = {2, 3, 12, 4, 2, 8, 3, 2};
    for (int i = 0; i < 8; ++i) {
        peintre.drawLine(3 + 3 * i, 30, 3 + 3 * i, 30 - hauteurs[i]);
    }
    return QIcon(image);
}
