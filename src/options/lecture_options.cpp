/*
 * Gathers, in line order, the texts of the parsed elements whose option rank is negative.
 */
#include "options/lecture_options.h"

QStringList ArgumentsLibres(const LigneLue& ligne) {
    QStringList libres;
    for (const ElementLu& element : ligne.elements) {
        if (element.option < 0) {
            libres << element.texte;
        }
    }
    return libres;
}
