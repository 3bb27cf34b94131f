/*
 * Turns header values into a reading decision and the French texts that go with it. The format
 * code, replaced by the sub-format for an extensible file, selects a family; the family and the
 * bit depth then select how samples are decoded, or a refusal text. Functions here keep no state
 * and show nothing: the caller displays what they return, and an empty message means there is
 * nothing to show.
 */
#include "wave/codage_echantillons.h"

#include "wave/decodage_echantillons.h"
#include "wave/entete_wave.h"

namespace {

constexpr int32_t CodePcm = 1;
constexpr int32_t CodeFlottant = 3;

// Le code qui décrit vraiment les échantillons.
int32_t CodeEffectif(int32_t codeFormat, std::optional<int32_t> sousFormat) {
    // An extensible file without a recognised sub-format keeps CodeExtensible, which
    // FamilleDuFormat then files under Autre.
    return codeFormat == CodeExtensible && sousFormat ? *sousFormat : codeFormat;
}

QString Conversion(int bits) {
    return QStringLiteral("sox entree.wav -b %1 sortie.wav").arg(bits);
}

QString BitsTexte(int32_t bits) {
    return QString::number(bits) + QStringLiteral(" bits");
}

} // namespace

Famille FamilleDuFormat(int32_t codeFormat, std::optional<int32_t> sousFormat) {
    switch (CodeEffectif(codeFormat, sousFormat)) {
    case CodePcm:
        return Famille::Pcm;
    case CodeFlottant:
        return Famille::Flottant;
    default:
        return Famille::Autre;
    }
}

QString TexteFormatFamille(Famille famille, int32_t codeFormat, std::optional<int32_t> sousFormat) {
    switch (famille) {
    case Famille::Pcm:
        return QStringLiteral("PCM");
    case Famille::Flottant:
        return QStringLiteral("Flottant IEEE");
    // Leaves the switch so that the name comes from TexteFormat.
    case Famille::Autre:
        break;
    }
    // Un extensible dont le sous-format est l'un du tableau porte ce nom-là.
    return TexteFormat(CodeEffectif(codeFormat, sousFormat));
}

QString MessageCodageIlisible(int32_t codeFormat, std::optional<int32_t> sousFormat) {
    const int32_t code = CodeEffectif(codeFormat, sousFormat);
    const QString nom = TexteFormat(code);
    // Starts with a space because it is appended to either of the sentences below.
    const QString conseil = QStringLiteral(" Il lit le PCM entier et le flottant IEEE. Pour le "
                                           "convertir en PCM 16 bits : ") +
                            Conversion(16);
    // The text for -1 serves as the name of an unknown code: when the two match, only the number
    // is worth showing.
    if (nom == TexteFormat(-1)) {
        return QStringLiteral("Ce fichier WAVE est codé dans un format que ce programme ne "
                              "connaît pas (code de format %1).")
                   .arg(code) +
               conseil;
    }
    return QStringLiteral("Ce fichier WAVE est codé en %1 (code de format %2), que ce programme "
                          "ne lit pas.")
               .arg(nom)
               .arg(code) +
           conseil;
}

QString ConseilConversion() {
    return QStringLiteral("Pour convertir en PCM : ") + Conversion(16);
}

QString MessageCanauxIlisibles(int32_t voies, int32_t alignBloc, int32_t bits) {
    // Rounds up to whole bytes: 12 bits take 2, 24 bits take 3.
    const int32_t octets = (bits + 7) / 8;
    // The channel count is believed only if the block alignment confirms it: 6 channels of 16 bits
    // need 6 × 2 = 12 bytes. Otherwise the empty text leaves the caller to treat the header as
    // damaged.
    if (voies < 3 || bits <= 0 || alignBloc != voies * octets) {
        return {};
    }
    return QStringLiteral("Ce fichier a %1 canaux ; ce programme ne lit que les signaux mono "
                          "et stéréo. Pour en garder les deux premiers : sox entree.wav "
                          "sortie.wav remix 1 2")
        .arg(voies);
}

// Each return fills codage, dynamique and refus in that order. An empty codage means Sorte::Aucun
// with 0 bytes, and is paired with a refusal except in the Autre family.
Profondeur ProfondeurDe(Famille famille, int32_t bits, int32_t voies, int32_t alignBloc) {
    const QString endommage = QStringLiteral("Erreur de format : ") + QString::number(bits) +
                              QStringLiteral(" bits par échantillon non pris en charge !");
    // Zero here means the depth has no direct integer size, so the PCM branch has to look at the
    // container.
    const int usuel = OctetsParEchantillon(bits);
    switch (famille) {
    case Famille::Autre:
        // No refusal text even when the size is unknown, because MessageCodageIlisible already
        // covers this family.
        return {{usuel == 0 ? Codage::Sorte::Aucun : Codage::Sorte::Entier, usuel},
                BitsTexte(bits),
                {}};
    case Famille::Flottant: {
        const QString dynamique = BitsTexte(bits) + QStringLiteral(" flottants");
        if (bits == 32 || bits == 64) {
            return {{Codage::Sorte::Flottant, bits / 8}, dynamique, {}};
        }
        // Whole-byte depths such as 16 or 24 get a conversion hint, 32 having returned above.
        // Others, such as 12 or 80, are reported as a format error.
        if (bits > 0 && bits % 8 == 0 && bits < 64) {
            return {{},
                    dynamique,
                    QStringLiteral("Ce fichier WAVE est en flottant IEEE de %1 bits par "
                                   "échantillon, que ce programme ne lit pas : il lit le "
                                   "flottant de 32 et 64 bits et le PCM entier jusqu'à 32 bits. "
                                   "Pour le convertir en PCM 24 bits : ")
                            .arg(bits) +
                        Conversion(24)};
        }
        return {{}, dynamique, endommage};
    }
    case Famille::Pcm:
        break;
    }
    if (usuel != 0) {
        return {{Codage::Sorte::Entier, usuel}, BitsTexte(bits), {}};
    }
    // 12 bits dans 2 octets, 20 dans 3… : le conteneur se lit comme un entier de sa taille.
    if (bits > 0 && bits < 32 && voies > 0 && alignBloc % voies == 0) {
        // Stereo 12-bit samples with a block of 4 bytes give 4 / 2 = 2 bytes each. The test on
        // voies comes first in the condition above and keeps the modulo from dividing by zero.
        const int32_t conteneur = alignBloc / voies;
        // A container too small for the announced bits is rejected: 20 bits do not fit in 2 bytes,
        // so that header falls through to the format error at the end.
        if (conteneur >= 1 && conteneur <= 4 && bits <= 8 * conteneur) {
            return {{Codage::Sorte::Entier, static_cast<int>(conteneur)}, BitsTexte(bits), {}};
        }
    }
    // Accepts 40, 48, 56 and 64 bits as plausible but unread; 33 or 72 bits go on to the format
    // error.
    if (bits > 32 && bits <= 64 && bits % 8 == 0) {
        return {{},
                BitsTexte(bits),
                QStringLiteral("Ce fichier WAVE est en PCM de %1 bits par échantillon, que ce "
                               "programme ne lit pas : il lit le PCM entier jusqu'à 32 bits et "
                               "le flottant de 32 et 64 bits. Pour le convertir en PCM 24 bits : ")
                        .arg(bits) +
                    Conversion(24)};
    }
    return {{}, BitsTexte(bits), endommage};
}

QString MessageFlottantNonFini(int32_t trame) {
    return QStringLiteral("Erreur de format : échantillon flottant infini ou non numérique (NaN) "
                          "à la trame %1 !")
        .arg(trame);
}

// The suggested gain -n normalises the peak to full scale, which brings the converted signal back
// under the limit.
QString MessageFlottantHorsEtendue(int32_t trame) {
    return QStringLiteral("Échantillon flottant de plus de 256 fois la pleine échelle à la trame "
                          "%1 : ce programme ne peut pas le garder. Pour ramener le signal à la "
                          "pleine échelle : sox entree.wav sortie.wav gain -n")
        .arg(trame);
}
