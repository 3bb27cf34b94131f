// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/csv_sonagramme.h"

#include "common/format_nombre.h"
#include "common/windows1252.h"
#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/trames.h"

namespace {

// Writes a whole spectrogram as CSV into one buffer sized once for the widest case, then cut to
// the length really used. Both lambdas advance the same write pointer, so fields must be emitted
// in file order: frequency row first, then the frames of each channel.
constexpr int Chiffres = 7;
// Au plus 7 chiffres, signe, séparateur, « E- » et trois chiffres d'exposant, puis « ; ».
constexpr qsizetype OctetsParNombre = Chiffres + 9;

} // namespace

QByteArray OctetsCsvSonagramme(const Sonagramme& s, QChar separateurDecimal) {
    const char separateur = EnWindows1252(QString(separateurDecimal)).front();
    QByteArray sortie = EnWindows1252(QStringLiteral("Canal;Temps (s);"));
    const qsizetype lignes = 1 + static_cast<qsizetype>(s.voies) * s.trames;
    const qsizetype entete = sortie.size();
    // p points into this buffer, so nothing may resize it again before the final truncate.
    sortie.resize(entete + lignes * (s.cases + 2) * OctetsParNombre + 2 * lignes);
    char* p = sortie.data() + entete;
    const auto nombre = [&p, separateur](double valeur, char fin) {
        p += EcrireNombre(valeur, Chiffres, separateur, p);
        *p++ = fin;
    };
    const auto ligne = [&](const auto& valeur) {
        for (int k = 0; k < s.cases; ++k) {
            // The last field ends with CR instead of the semicolon; the LF added after the loop
            // completes the line end.
            nombre(valeur(k), k + 1 < s.cases ? ';' : '\r');
        }
        *p++ = '\n';
    };
    ligne([&s](int k) { return s.frequenceCase(k); });
    for (int v = 0; v < s.voies; ++v) {
        for (int32_t f = 0; f < s.trames; ++f) {
            nombre(v + 1, ';');
            nombre(TempsCentreTrame(f, s.reglages.taille, s.reglages.pas, s.freqEchant), ';');
            const double* puissances = s.spectre(v, f);
            // The stored values are powers, so the logarithm and the floor of −200 dB are applied
            // here, bin by bin.
            ligne([puissances](int k) { return Sonagramme::NiveauDePuissance(puissances[k]); });
        }
    }
    sortie.truncate(p - sortie.constData());
    return sortie;
}
