/*
 * Converts file names between bytes and QString without losing bytes that are not valid UTF-8.
 * Each such byte travels as a lone low surrogate, while the valid runs around it go through QFile
 * in one piece. The conversion back, the test and the display form share one rule: a unit in the
 * carried range counts only if no high surrogate precedes it.
 */
#include "common/nom_systeme.h"

#include <QFile>

namespace {

// Bytes below 0x80 are always valid alone, so a carried byte lies between 0x80 and 0xFF.
constexpr char16_t PremierDemiCodetPorte = 0xDC80;
constexpr char16_t DernierDemiCodetPorte = 0xDCFF;

bool Suite(unsigned char octet) {
    return (octet & 0xC0) == 0x80;
}

// Longueur de la suite UTF-8 valide (RFC 3629 : ni forme trop longue, ni demi-codet, ni
// au-delà de U+10FFFF) qui commence à debut, ou 0.
qsizetype LongueurUtf8(const unsigned char* debut, qsizetype reste) {
    const unsigned char tete = debut[0];
    if (tete < 0x80) {
        return 1;
    }
    qsizetype longueur = 0;
    unsigned char min = 0x80;
    unsigned char max = 0xBF;
    if (tete >= 0xC2 && tete <= 0xDF) {
        longueur = 2;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        longueur = 3;
        // Only the second byte has a narrowed range: E0 80 would start an overlong form, and ED A0
        // would encode the surrogate U+D800.
        min = tete == 0xE0 ? 0xA0 : 0x80;
        max = tete == 0xED ? 0x9F : 0xBF;
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        longueur = 4;
        min = tete == 0xF0 ? 0x90 : 0x80;
        max = tete == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so debut[1] is read only when the whole sequence fits in what
    // remains.
    if (reste < longueur || debut[1] < min || debut[1] > max) {
        return 0;
    }
    for (qsizetype i = 2; i < longueur; ++i) {
        if (!Suite(debut[i])) {
            return 0;
        }
    }
    return longueur;
}

bool DemiCodetPorte(char16_t unite) {
    return unite >= PremierDemiCodetPorte && unite <= DernierDemiCodetPorte;
}

} // namespace

QString NomDesOctets(const QByteArray& octets) {
    const auto* p = reinterpret_cast<const unsigned char*>(octets.constData());
    const qsizetype n = octets.size();
    QString nom;
    qsizetype debutValide = 0;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype longueur = LongueurUtf8(p + i, n - i);
        if (longueur > 0) {
            i += longueur;
            continue;
        }
        nom += QFile::decodeName(octets.sliced(debutValide, i - debutValide));
        // Only one byte is consumed, and the scan resumes on the next: E9 74 gives U+DCE9 and then
        // an ordinary t.
        nom += QChar(static_cast<char16_t>(0xDC00 + p[i]));
        debutValide = ++i;
    }
    // Any invalid byte moves debutValide to at least 1, so 0 means the whole name was valid.
    if (debutValide == 0) {
        return QFile::decodeName(octets);
    }
    return nom + QFile::decodeName(octets.sliced(debutValide));
}

QByteArray OctetsDuNom(const QString& nom) {
    QByteArray octets;
    qsizetype debut = 0;
    const qsizetype n = nom.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unite = nom[i].unicode();
        // Un demi-codet bas qui suit un demi-codet haut forme un caractère ordinaire.
        if (!DemiCodetPorte(unite) || (i > 0 && nom[i - 1].isHighSurrogate())) {
            continue;
        }
        octets += QFile::encodeName(nom.sliced(debut, i - debut));
        // The byte is appended directly because encodeName cannot encode a lone surrogate: 0xDCE9
        // - 0xDC00 gives E9 back.
        octets += static_cast<char>(unite - 0xDC00);
        debut = i + 1;
    }
    if (debut == 0) {
        return QFile::encodeName(nom);
    }
    return octets + QFile::encodeName(nom.sliced(debut));
}

bool PorteDesOctetsBruts(const QString& nom) {
    for (qsizetype i = 0; i < nom.size(); ++i) {
        if (DemiCodetPorte(nom[i].unicode()) && !(i > 0 && nom[i - 1].isHighSurrogate())) {
            return true;
        }
    }
    return false;
}

QString NomAffichable(const QString& nom) {
    if (!PorteDesOctetsBruts(nom)) {
        return nom;
    }
    QString affiche = nom;
    for (qsizetype i = 0; i < affiche.size(); ++i) {
        // The previous unit is read from nom, which stays unchanged; one unit replaces one, so the
        // indexes match.
        if (DemiCodetPorte(affiche[i].unicode()) && !(i > 0 && nom[i - 1].isHighSurrogate())) {
            affiche[i] = QChar::ReplacementCharacter;
        }
    }
    return affiche;
}

bool NomAbime(const QString& nom) {
    return nom.contains(QChar::ReplacementCharacter);
}

QString TexteNomIllisible() {
    return QStringLiteral("Nom de fichier illisible : il n'est pas écrit en UTF-8, le codage des "
                          "noms de ce système ; renommez le fichier (par exemple avec convmv)");
}
