#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <random>

// Ce qu'un champ numérique doit faire d'un texte : rien (vide), avertir (autre chose que
// des chiffres), refuser la conversion (plus de 2147483647), ou prendre la valeur.
struct LectureTexte {
    enum class Nature { Vide, NonDecimal, TropGrand, Nombre };
    Nature nature = Nature::Vide;
    int32_t valeur = 0;
};

inline LectureTexte LireTexte(const QString& texte) {
    if (texte.isEmpty()) {
        return {};
    }
    int64_t valeur = 0;
    bool tropGrand = false;
    for (const QChar c : texte) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return {LectureTexte::Nature::NonDecimal, 0};
        }
        valeur = valeur * 10 + (c.unicode() - '0');
        if (valeur > INT32_MAX) {
            tropGrand = true;
            valeur = INT32_MAX; // les chiffres suivants ne comptent plus
        }
    }
    if (tropGrand) {
        return {LectureTexte::Nature::TropGrand, 0};
    }
    return {LectureTexte::Nature::Nombre, static_cast<int32_t>(valeur)};
}

// Graine du hasard : SONAGRIX_GRAINE si elle est donnée, sinon une valeur fixe, pour
// qu'un échec se rejoue à l'identique.
inline uint32_t GraineDesTests() {
    const QByteArray texte = qgetenv("SONAGRIX_GRAINE");
    if (!texte.isEmpty()) {
        return static_cast<uint32_t>(std::strtoul(texte.constData(), nullptr, 10));
    }
    return 20240611u;
}

// Textes hostiles ou plausibles pour un champ dont les valeurs utiles vont de bas à haut.
// ascii : seulement des caractères qu'une frappe au clavier simulé peut produire.
class TextesMechants {
public:
    explicit TextesMechants(std::mt19937& alea) : alea_(alea) {}

    QString tirer(int32_t bas, int32_t haut, bool ascii) {
        switch (entre(0, 13)) {
        case 0:
            return {};
        case 1:
            return parmi({QStringLiteral(" "), QStringLiteral("  "), QStringLiteral(" 12"),
                          QStringLiteral("12 "), QStringLiteral("1 000")});
        case 2:
            return parmi({QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("-1"),
                          QStringLiteral("+5"), QStringLiteral("--3"), QStringLiteral("7-")});
        case 3:
            return parmi({QStringLiteral("abc"), QStringLiteral("e"), QStringLiteral("1e3"),
                          QStringLiteral("0x1F"), QStringLiteral("12a"), QStringLiteral("1,5"),
                          QStringLiteral("1.5"), QStringLiteral("l0")});
        case 4:
            return chiffres(30, true);
        case 5:
            return parmi({QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("0000")});
        case 6:
            return parmi({QStringLiteral("2147483647"), QStringLiteral("2147483648"),
                          QStringLiteral("4294967295"), QStringLiteral("4294967296"),
                          QStringLiteral("9223372036854775808"), QStringLiteral("99999999999")});
        case 7:
            return QString(entre(1, 25), QLatin1Char('0')) + QString::number(prochain(bas, haut));
        case 8:
            if (!ascii) {
                return parmi({QStringLiteral("١٢"), QStringLiteral("１２"), QStringLiteral("²"),
                              QStringLiteral("12\u00A0"), QStringLiteral("½"),
                              QStringLiteral("\t3")});
            }
            return QString::number(prochain(bas, haut));
        case 9:
            return chiffres(entre(11, 400), false);
        default:
            return QString::number(prochain(bas, haut));
        }
    }

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }

private:
    // Une valeur utile : dans l'intervalle, sur ses bords, juste à côté.
    int32_t prochain(int32_t bas, int32_t haut) {
        if (haut < bas) {
            haut = bas;
        }
        switch (entre(0, 3)) {
        case 0:
            return bas + entre(-1, 1);
        case 1:
            return haut + entre(-1, 1);
        default:
            return std::uniform_int_distribution<int32_t>(bas, haut)(alea_);
        }
    }

    QString chiffres(int n, bool premierNonNul) {
        QString t;
        for (int i = 0; i < n; ++i) {
            t += QChar(u'0' + entre(i == 0 && premierNonNul ? 1 : 0, 9));
        }
        return t;
    }

    QString parmi(const QStringList& liste) {
        return liste[entre(0, static_cast<int>(liste.size()) - 1)];
    }

    std::mt19937& alea_;
};
