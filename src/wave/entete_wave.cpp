/*
 * Turns two header values into display text: a format code into its name, and a duration in
 * seconds into a fixed-point string padded for alignment.
 */
#include "wave/entete_wave.h"

#include <cmath>
#include <cstdlib>

QString TexteFormat(int32_t codeFormat) {
    switch (codeFormat) {
    case 1:
        return QStringLiteral("PCM");
    case 2:
        return QStringLiteral("Microsoft ADPCM");
    case 6:
        return QStringLiteral("CCITT A-Law");
    case 7:
        return QStringLiteral("CCITT u-Law");
    case 17:
        return QStringLiteral("IMA ADPCM");
    case 34:
        return QStringLiteral("DSP Group TrueSpeech(TM)");
    case 49:
        return QStringLiteral("GSM 6.10");
    case 85:
        return QStringLiteral("MPEG Layer-3 (MP3)");
    case 4353:
        return QStringLiteral("Lernout & Hauspie CELP 4.8 kbit/s");
    case 4354:
        return QStringLiteral("Lernout & Hauspie CELP 8 kbit/s");
    case 4355:
        return QStringLiteral("Lernout & Hauspie CELP 12 kbit/s");
    case 4356:
        return QStringLiteral("Lernout & Hauspie CELP 16 kbit/s");
    default:
        return QStringLiteral("Format inconnu");
    }
}

QString TexteDuree(float secondes) {
    // Le produit par 100 d'un float est exact en précision étendue : l'arrondi porte
    // sur la valeur stockée elle-même.
    const long long centiemes = std::llroundl(static_cast<long double>(secondes) * 100);
    // Digits come from the absolute value because integer division would lose the sign of a small
    // negative: -0.05 s gives -5 hundredths, and -5 / 100 is 0. Here 5 yields "0.05", and the
    // minus is put back afterwards.
    const long long absolu = std::llabs(centiemes);
    QString chiffres = QString::number(absolu / 100) + QLatin1Char('.') +
                       QString::number(absolu % 100).rightJustified(2, QLatin1Char('0'));
    if (centiemes < 0) {
        chiffres.prepend(QLatin1Char('-'));
    }
    // Padding comes after the sign so that the minus counts in the width of 8.
    return chiffres.rightJustified(8, QLatin1Char(' ')) + QStringLiteral(" sec");
}
