#include "common/format_nombre_reference.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Chiffres significatifs d1…dn et exposant X de la valeur d1,d2… × 10^X.
struct Chiffres {
    std::array<char, 800> d;
    int n = 0;
    int exposant = 0;
};

// Majorant du nombre de chiffres significatifs du développement décimal exact de
// m > 0 : m = M × 2^e avec M impair ; pour e < 0, m = M × 5^−e / 10^−e.
int ChiffresExacts(double m) {
    int exposant2 = 0;
    const double fraction = std::frexp(m, &exposant2);
    auto mantisse = static_cast<uint64_t>(std::ldexp(fraction, 53));
    exposant2 -= 53;
    const int zeros = std::countr_zero(mantisse);
    mantisse >>= zeros;
    exposant2 += zeros;
    const int bits = std::bit_width(mantisse);
    if (exposant2 >= 0) {
        return static_cast<int>((bits + exposant2) * 0.30103) + 2;
    }
    return static_cast<int>(bits * 0.30103 + -exposant2 * 0.69898) + 2;
}

// Écrit m en scientifique avec n chiffres significatifs (arrondi correct par to_chars).
void Ecrire(double m, int n, Chiffres& c) {
    std::array<char, 840> tampon;
    const auto resultat = std::to_chars(tampon.data(), tampon.data() + tampon.size(), m,
                                        std::chars_format::scientific, n - 1);
    const char* p = tampon.data();
    c.n = 0;
    for (; p != resultat.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            c.d[c.n++] = *p;
        }
    }
    ++p; // 'e'
    const bool negatif = *p == '-';
    ++p; // signe toujours présent
    int x = 0;
    std::from_chars(p, resultat.ptr, x);
    c.exposant = negatif ? -x : x;
}

// Chiffres de m dont au moins les P + 1 premiers sont ceux du développement exact
// tronqué : c'est tout ce qu'exige l'arrondi des moitiés loin de zéro.
void ChiffresTronques(double m, int P, Chiffres& c) {
    const int exacts = std::min(ChiffresExacts(m), static_cast<int>(c.d.size()) - 1);
    const int rapides = P + 4;
    if (rapides >= exacts) {
        Ecrire(m, exacts, c);
        return;
    }
    // Le chiffre P + 1 n'a pu être touché par l'arrondi de to_chars que si une retenue
    // l'a atteint, ce qui laisse nuls les chiffres P + 2 à P + 4 : alors on refait exact.
    Ecrire(m, rapides, c);
    for (int i = P + 1; i < rapides; ++i) {
        if (c.d[i] != '0') {
            return;
        }
    }
    Ecrire(m, exacts, c);
}

// Arrondit à P chiffres, moitiés loin de zéro, et retire les zéros de fin.
void Arrondir(int P, Chiffres& c) {
    if (c.n > P) {
        const bool hausse = c.d[P] >= '5';
        c.n = P;
        if (hausse) {
            int i = P - 1;
            while (i >= 0 && c.d[i] == '9') {
                c.d[i--] = '0';
            }
            if (i < 0) {
                c.d[0] = '1';
                c.n = 1;
                ++c.exposant;
            } else {
                ++c.d[i];
            }
        }
    }
    while (c.n > 1 && c.d[c.n - 1] == '0') {
        --c.n;
    }
}

// Texte composé dans un tampon non initialisé : l'effacer coûterait plus que le reste.
class Tampon {
public:
    void car(char16_t x) { t_[n_++] = x; }
    void chiffres(const Chiffres& c, int debut, int fin) {
        for (int i = debut; i < fin; ++i) {
            car(static_cast<char16_t>(c.d[i]));
        }
    }
    void zeros(int combien) {
        for (int i = 0; i < combien; ++i) {
            car(u'0');
        }
    }
    QString texte() const { return QString(reinterpret_cast<const QChar*>(t_.data()), n_); }

private:
    std::array<char16_t, 1700> t_;
    int n_ = 0;
};

// Notation fixe, pour −3 ≤ E ≤ P.
void Fixe(const Chiffres& c, int E, char16_t separateur, Tampon& t) {
    if (E <= 0) {
        t.car(u'0');
        t.car(separateur);
        t.zeros(-E);
        t.chiffres(c, 0, c.n);
        return;
    }
    t.chiffres(c, 0, std::min(E, c.n));
    t.zeros(E - c.n);
    if (c.n > E) {
        t.car(separateur);
        t.chiffres(c, E, c.n);
    }
}

// Notation scientifique : d1[,d2…dk]E[-]|E − 1|.
void Scientifique(const Chiffres& c, int E, char16_t separateur, Tampon& t) {
    t.chiffres(c, 0, 1);
    if (c.n > 1) {
        t.car(separateur);
        t.chiffres(c, 1, c.n);
    }
    t.car(u'E');
    if (E - 1 < 0) {
        t.car(u'-');
    }
    char exposant[8];
    const auto fin = std::to_chars(exposant, exposant + sizeof exposant, std::abs(E - 1));
    for (const char* p = exposant; p != fin.ptr; ++p) {
        t.car(static_cast<char16_t>(*p));
    }
}

} // namespace

QString FormatNombreReference(double valeur, int P, QChar separateurDecimal) {
    if (valeur == 0) {
        return QStringLiteral("0");
    }
    const bool negatif = std::signbit(valeur);
    if (std::isnan(valeur)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(valeur)) {
        return negatif ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    P = std::max(P, 1);

    Chiffres c;
    ChiffresTronques(std::fabs(valeur), P, c);
    Arrondir(P, c);
    const int E = c.exposant + 1; // valeur = 0,d1d2…dk × 10^E

    Tampon t;
    if (negatif) {
        t.car(u'-');
    }
    if (E >= -3 && E <= P) {
        Fixe(c, E, separateurDecimal.unicode(), t);
    } else {
        Scientifique(c, E, separateurDecimal.unicode(), t);
    }
    return t.texte();
}
