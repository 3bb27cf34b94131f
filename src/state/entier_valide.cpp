/*
 * Accepts a typed text made of the digits 0 to 9, without limiting its length or value, and
 * otherwise shows one warning through the given Dialogues.
 */
#include "state/entier_valide.h"

#include "state/dialogues.h"

#include <algorithm>

QString TexteEntierInvalide() {
    return QStringLiteral("Entrer une expression valide de nombre entier");
}

bool EntierValide(const QString& texte, Dialogues& dialogues) {
    const bool valide = std::all_of(texte.begin(), texte.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!valide) {
        dialogues.avertissement(TexteEntierInvalide());
    }
    return valide;
}
