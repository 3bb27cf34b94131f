// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/reglages_sonagramme.h"

#include <algorithm>

namespace {

// Entier de chiffres décimaux seulement ; rien pour un texte vide, signé ou trop long.
std::optional<int> Chiffres(const QString& texte) {
    // Nine digits at most: 999999999 still fits in an int, so the sum below cannot overflow.
    if (texte.isEmpty() || texte.size() > 9) {
        return std::nullopt;
    }
    int valeur = 0;
    for (const QChar c : texte) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        valeur = valeur * 10 + (c.unicode() - u'0');
    }
    return valeur;
}

} // namespace

int TailleParDefaut(int32_t freqEchant) {
    // 25 ms expressed in samples: 1102.5 at 44100 Hz. A zero or negative rate counts as 1 Hz and
    // ends at TailleMin.
    const double cible = 0.025 * std::max(freqEchant, int32_t{1});
    int taille = ReglagesSonagramme::TailleMin;
    while (taille < ReglagesSonagramme::TailleMax && 2.0 * taille <= cible) {
        taille *= 2;
    }
    // taille ≤ cible < 2·taille (ou une borne) : la plus proche des deux.
    if (taille < ReglagesSonagramme::TailleMax && cible - taille >= 2.0 * taille - cible) {
        // At 48000 Hz the target is 1200, 176 from 1024 and 848 from 2048, so 1024 stays; at 64000
        // Hz it is 1600, 576 from 1024 and 448 from 2048, so 2048 wins.
        taille *= 2;
    }
    return taille;
}

ReglagesSonagramme ReglagesParDefaut(int32_t freqEchant) {
    ReglagesSonagramme reglages;
    reglages.taille = TailleParDefaut(freqEchant);
    reglages.pas = reglages.taille / 4;
    return reglages;
}

std::optional<int> LireTaille(const QString& texte, QString& erreur) {
    const std::optional<int> n = Chiffres(texte);
    // n & (n − 1) clears the lowest set bit, which leaves 0 only for a power of two: 1024 & 1023
    // is 0, 1000 & 999 is 992.
    if (!n || *n < ReglagesSonagramme::TailleMin || *n > ReglagesSonagramme::TailleMax ||
        (*n & (*n - 1)) != 0) {
        // The user's text is substituted last, so a %1 or %2 typed in it is not replaced by a
        // bound.
        erreur = QStringLiteral("La taille des trames doit être une puissance de deux entre %1 et "
                                "%2 (reçu « %3 »)")
                     .arg(ReglagesSonagramme::TailleMin)
                     .arg(ReglagesSonagramme::TailleMax)
                     .arg(texte);
        return std::nullopt;
    }
    return n;
}

std::optional<int> LirePas(const QString& texte, int taille, QString& erreur) {
    const std::optional<int> h = Chiffres(texte);
    // The bounds follow taille, which must therefore have been judged first: 1024 allows 128 to
    // 1024.
    if (!h || *h < taille / 8 || *h > taille) {
        erreur = QStringLiteral("Avec des trames de %1 échantillons, le pas doit être un nombre "
                                "entier entre %2 et %1 (reçu « %3 »)")
                     .arg(taille)
                     .arg(taille / 8)
                     .arg(texte);
        return std::nullopt;
    }
    return h;
}

std::optional<int> LireDynamique(const QString& texte, QString& erreur) {
    const std::optional<int> d = Chiffres(texte);
    if (!d || *d < ReglagesSonagramme::DynamiqueMin || *d > ReglagesSonagramme::DynamiqueMax) {
        erreur = QStringLiteral("La dynamique montrée doit être un nombre entier de décibels entre "
                                "%1 et %2 (reçu « %3 »)")
                     .arg(ReglagesSonagramme::DynamiqueMin)
                     .arg(ReglagesSonagramme::DynamiqueMax)
                     .arg(texte);
        return std::nullopt;
    }
    return d;
}
