#include "rendu/csv_transformee.h"

#include "common/format_nombre.h"
#include "common/windows1252.h"
#include "state/etat_analyse.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int ChiffresCsv = 15;

// Au plus 15 chiffres, signe, séparateur, « E- » et trois chiffres d'exposant.
constexpr qsizetype OctetsParNombre = 24;

} // namespace

float FrequenceCase(int32_t freqEchant, int32_t n, int32_t i) {
    const long double pas = static_cast<long double>(freqEchant) / n;
    return static_cast<float>(pas * (static_cast<long double>(i) + 1 - n / 2));
}

QByteArray OctetsTransformee(const EtatAnalyse& etat) {
    const int32_t n = std::max(etat.LongAna, int32_t{0});
    const bool stereo = etat.NbVoies == 2;
    // Un caractère seul donne un octet Windows-1252 (« ? » s'il n'y est pas).
    const char separateur = EnWindows1252(QString(etat.Reglages.separateurDecimal)).front();

    QByteArray sortie =
        EnWindows1252(QStringLiteral("Voies :;Canal 1;;Canal 2\r\n"
                                     "Fréquence (Hz);Partie réelle;Partie "
                                     "imaginaire;Partie réelle;Partie imaginaire\r\n"));
    const qsizetype entete = sortie.size();
    // Les nombres sont écrits en place dans un tampon de taille majorée, puis coupé.
    sortie.resize(entete + static_cast<qsizetype>(n) * (5 * OctetsParNombre + 6));
    char* p = sortie.data() + entete;
    auto nombre = [&p, separateur](double valeur, char fin) {
        p += EcrireNombre(valeur, ChiffresCsv, separateur, p);
        *p++ = fin;
    };
    for (int32_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        nombre(FrequenceCase(etat.FreqEchant, n, i), ';');
        nombre(etat.Spectre1Re[k], ';');
        nombre(etat.Spectre1Im[k], ';');
        nombre(stereo ? etat.Spectre2Re[k] : 0.0f, ';');
        nombre(stereo ? etat.Spectre2Im[k] : 0.0f, '\r');
        *p++ = '\n';
    }
    sortie.truncate(p - sortie.constData());
    return sortie;
}
