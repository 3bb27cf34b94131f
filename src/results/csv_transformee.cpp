/*
 * Builds the CSV of the transform in memory as Windows-1252 bytes: two header lines, then one row
 * per bin with its frequency and the real and imaginary parts of two channels. Numbers use the
 * decimal separator from the state's settings.
 */
#include "results/csv_transformee.h"

#include "common/format_nombre.h"
#include "common/windows1252.h"
#include "state/etat_analyse.h"

#include <cstddef>

namespace {

constexpr int ChiffresCsv = 15;

// Le texte d'un nombre ne contient que des chiffres, « - », « E » et le séparateur :
// on l'ajoute caractère par caractère, sans tampon intermédiaire.
void AjouterNombre(QByteArray& sortie, double valeur, QChar separateur,
                   const QByteArray& separateurOctets) {
    const QString texte = FormatNombre(valeur, ChiffresCsv, separateur);
    for (const QChar c : texte) {
        // The separator may lie outside ASCII, so its bytes are encoded once by the caller; the
        // cast below loses nothing for the other characters.
        if (c == separateur) {
            sortie.append(separateurOctets);
        } else {
            sortie.append(static_cast<char>(c.unicode()));
        }
    }
}

} // namespace

// Bins run from negative to positive frequencies, with zero at i = n/2 - 1. With 8000 Hz and n = 8
// the step is 1000 Hz: i = 0 gives -3000, i = 3 gives 0, i = 7 gives 4000. n must not be zero.
float FrequenceCase(int32_t freqEchant, int32_t n, int32_t i) {
    const long double pas = static_cast<long double>(freqEchant) / n;
    return static_cast<float>(pas * (static_cast<long double>(i) + 1 - n / 2));
}

QByteArray OctetsTransformee(const EtatAnalyse& etat) {
    const int32_t n = etat.LongAna;
    const bool stereo = etat.NbVoies == 2;
    const QChar separateur = etat.Reglages.separateurDecimal;
    const QByteArray separateurOctets = EnWindows1252(QString(separateur));

    QByteArray sortie;
    // Au plus 5 champs d'environ 22 octets par ligne.
    sortie.reserve(200 + static_cast<qsizetype>(n > 0 ? n : 0) * 120);
    sortie.append(EnWindows1252(QStringLiteral("Voies :;Canal 1;;Canal 2\r\n"
                                               "Fréquence (Hz);Partie réelle;Partie imaginaire;"
                                               "Partie réelle;Partie imaginaire\r\n")));
    for (int32_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        AjouterNombre(sortie, FrequenceCase(etat.FreqEchant, n, i), separateur, separateurOctets);
        sortie.append(';');
        AjouterNombre(sortie, etat.Spectre1Re[k], separateur, separateurOctets);
        sortie.append(';');
        AjouterNombre(sortie, etat.Spectre1Im[k], separateur, separateurOctets);
        sortie.append(';');
        // In mono the second spectrum is not read; zeros keep five columns in each row.
        AjouterNombre(sortie, stereo ? etat.Spectre2Re[k] : 0.0f, separateur, separateurOctets);
        sortie.append(';');
        AjouterNombre(sortie, stereo ? etat.Spectre2Im[k] : 0.0f, separateur, separateurOctets);
        sortie.append("\r\n", 2);
    }
    return sortie;
}
