/*
 * Turns a fraction into a rounded percentage and then into the gauge text, the bar being derived
 * from the already rounded percentage.
 */
#include "mainwindow/progression.h"

#include "common/arrondi.h"

int64_t PourcentProgression(float fraction) {
    return ArrondiPair(static_cast<long double>(fraction) * 100);
}

QString TexteProgression(const QString& libelle, float fraction) {
    return TexteProgression(libelle, PourcentProgression(fraction));
}

QString TexteProgression(const QString& libelle, int64_t pourcent) {
    // 45 gives 4.5, hence 4 stars and 6 underscores; 105 gives 10.5, which rounds to 10 and still
    // shows a full bar.
    const int64_t tranche = ArrondiPair(static_cast<long double>(pourcent) / 10);
    QString barre;
    if (tranche >= 0 && tranche <= 10) {
        barre = QString(static_cast<int>(tranche), QLatin1Char('*')) +
                QString(static_cast<int>(10 - tranche), QLatin1Char('_'));
    }
    return libelle + QStringLiteral(" :") + barre + QLatin1Char(' ') + QString::number(pourcent) +
           QStringLiteral(" %");
}
