#include "common/conversion_entier.h"

#include "common/erreur_signalee.h"

#include <charconv>

int32_t EntierDeTexte(const QString& texte) {
    const QByteArray octets = texte.toUtf8();
    const char* debut = octets.constData();
    const char* fin = debut + octets.size();
    // from_chars admet le signe moins mais pas le plus : on tolère aussi « +12 ».
    if (fin - debut > 1 && *debut == '+' && debut[1] >= '0' && debut[1] <= '9') {
        ++debut;
    }
    int32_t valeur = 0;
    const auto [arret, erreur] = std::from_chars(debut, fin, valeur);
    if (debut == fin || erreur != std::errc{} || arret != fin) {
        // Texte complet tel quel, sans le point des erreurs du système de fichiers.
        throw ErreurSignalee(
            QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte), false);
    }
    return valeur;
}
