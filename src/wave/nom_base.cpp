/*
 * Cuts a path at the first dot after its last slash; with no slash, -1 + 1 starts the search at 0.
 */
#include "wave/nom_base.h"

QString NomBaseDe(const QString& chemin) {
    const qsizetype debutNom = chemin.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype point = chemin.indexOf(QLatin1Char('.'), debutNom);
    return point < 0 ? chemin : chemin.left(point);
}
