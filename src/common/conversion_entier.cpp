#include "common/conversion_entier.h"

int32_t EntierDeTexte(const QString& texte) {
    return texte.toInt();
}
