#include "common/format_nombre.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

__extension__ typedef unsigned __int128 Entier128;

constexpr auto Puissances5 = [] {
    std::array<Entier128, 32> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 5;
    }
    return p;
}();

constexpr auto Puissances10 = [] {
    std::array<uint64_t, 19> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 10;
    }
    return p;
}();

// Au-delà, la voie exacte par entiers de 64 bits ne suffit plus.
constexpr int PMaxEntiers = 17;

// Chiffres significatifs d1…dn, sans zéro de fin, et exposant X de la valeur d1,d2… × 10^X.
struct Chiffres {
    std::array<char, TailleTexteNombre> d;
    int n = 0;
    int exposant = 0;
};

// Le double positif m = mantisse × 2^exposant2, mantisse impaire.
struct Binaire {
    uint64_t mantisse = 0;
    int exposant2 = 0;
};

Binaire Decomposer(uint64_t bits) {
    const auto champ = static_cast<int>(bits >> 52);
    uint64_t mantisse = bits & ((uint64_t{1} << 52) - 1);
    int exposant2 = -1074;
    if (champ != 0) {
        mantisse |= uint64_t{1} << 52;
        exposant2 = champ - 1075;
    }
    const int zeros = std::countr_zero(mantisse);
    return {mantisse >> zeros, exposant2 + zeros};
}

void RetirerZerosDeFin(Chiffres& c) {
    while (c.n > 1 && c.d[static_cast<std::size_t>(c.n) - 1] == '0') {
        --c.n;
    }
}

constexpr auto DeuxChiffres = [] {
    std::array<char, 200> t{};
    for (std::size_t i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// Les n chiffres de I < 10^n, écrits juste avant fin, deux par deux ; en 32 bits, par
// tranches de huit chiffres indépendantes.
void EcrireChiffres(uint64_t I, int n, char* fin) {
    while (n > 8) {
        auto bas = static_cast<uint32_t>(I % 100'000'000);
        I /= 100'000'000;
        for (int k = 0; k < 4; ++k) {
            fin -= 2;
            std::copy_n(&DeuxChiffres[2 * (bas % 100)], 2, fin);
            bas /= 100;
        }
        n -= 8;
    }
    auto reste = static_cast<uint32_t>(I);
    for (; n >= 2; n -= 2) {
        fin -= 2;
        std::copy_n(&DeuxChiffres[2 * (reste % 100)], 2, fin);
        reste /= 100;
    }
    if (n == 1) {
        *--fin = static_cast<char>('0' + reste);
    }
}

// Chiffres de l'entier I de P chiffres, valeur I × 10^(X − P + 1) ; 10^P devient « 1 ».
void ChiffresDeEntier(uint64_t I, int P, int X, Chiffres& c) {
    int n = P;
    if (I == Puissances10[static_cast<std::size_t>(P)]) {
        I = 1;
        n = 1;
        ++X;
    } else {
        for (; I % 10 == 0; --n) {
            I /= 10; // zéros de fin retirés avant l'écriture
        }
    }
    EcrireChiffres(I, n, c.d.data() + n);
    c.n = n;
    c.exposant = X;
}

// Arrondi exact par entiers : T = ⌊m × 10^s⌋ avec s = P − 1 − X ∈ [0, 31], soit
// mantisse × 5^s × 2^(exposant2 + s) ; la moitié se lit sur le premier bit rejeté.
// Rend faux hors de ce domaine (très grands et très petits nombres).
bool ArrondiParEntiers(const Binaire& b, int P, Chiffres& c) {
    const int exposant2Haut = b.exposant2 + std::bit_width(b.mantisse) - 1; // m ∈ [2^h, 2^(h+1))
    int X = (exposant2Haut * 78913) >> 18; // ⌊h log10 2⌋ : X ou X − 1
    for (int essai = 0; essai < 2; ++essai, ++X) {
        const int s = P - 1 - X;
        if (s < 0 || s >= static_cast<int>(Puissances5.size())) {
            return false;
        }
        const Entier128 produit = b.mantisse * Puissances5[static_cast<std::size_t>(s)];
        const int decalage = b.exposant2 + s;
        Entier128 tronque = 0;
        bool hausse = false;
        if (decalage >= 0) {
            tronque = produit << decalage; // < 10^(P+1) : pas de débordement
        } else if (decalage > -128) {
            tronque = produit >> -decalage;
            hausse = ((produit >> (-decalage - 1)) & 1) != 0; // reste ≥ moitié
        }
        if (tronque >= Puissances10[static_cast<std::size_t>(P)]) {
            continue; // X sous-estimé d'une unité
        }
        if (tronque < Puissances10[static_cast<std::size_t>(P) - 1]) {
            return false; // estimation fausse : la voie sûre
        }
        ChiffresDeEntier(static_cast<uint64_t>(tronque) + (hausse ? 1 : 0), P, X, c);
        return true;
    }
    return false;
}

// Vrai si m est exactement une moitié entre deux nombres de P chiffres : m = D × 10^q
// avec D de P + 1 chiffres finissant par 5. D et la mantisse étant impairs, q vaut
// l'exposant binaire, et D = mantisse × 5^−q (q < 0) ou mantisse / 5^q (q ≥ 0).
bool EstMoitie(const Binaire& b, int P, uint64_t& D) {
    Entier128 d = 0;
    const int q = b.exposant2;
    if (q < 0) {
        if (-q >= static_cast<int>(Puissances5.size()) - 4) {
            return false; // D > 5^28 > 10^18 : plus de P + 1 chiffres
        }
        d = b.mantisse * Puissances5[static_cast<std::size_t>(-q)];
    } else {
        if (q > 22 || b.mantisse % Puissances5[static_cast<std::size_t>(q)] != 0) {
            return false;
        }
        d = b.mantisse / Puissances5[static_cast<std::size_t>(q)];
    }
    const auto p = static_cast<std::size_t>(P);
    if (d % 5 != 0 || d < Puissances10[p] || d >= Puissances10[p + 1]) {
        return false;
    }
    D = static_cast<uint64_t>(d);
    return true;
}

// m en scientifique à n chiffres significatifs (arrondi correct, moitiés au pair).
void Ecrire(double m, int n, Chiffres& c) {
    std::array<char, TailleTexteNombre + 40> tampon;
    const auto resultat = std::to_chars(tampon.data(), tampon.data() + tampon.size(), m,
                                        std::chars_format::scientific, n - 1);
    const char* p = tampon.data();
    c.n = 0;
    for (; p != resultat.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            c.d[static_cast<std::size_t>(c.n++)] = *p;
        }
    }
    ++p; // 'e'
    const bool negatif = *p == '-';
    ++p; // signe toujours présent
    int x = 0;
    std::from_chars(p, resultat.ptr, x);
    c.exposant = negatif ? -x : x;
}

// Hors du domaine des entiers, P ≤ 17 : l'arrondi correct de to_chars ne diffère de
// l'arrondi voulu que sur une moitié exacte, reconnue à part.
void ArrondiParToChars(double m, const Binaire& b, int P, Chiffres& c) {
    uint64_t D = 0;
    if (EstMoitie(b, P, D)) {
        ChiffresDeEntier(D / 10 + 1, P, b.exposant2 + P, c);
        return;
    }
    Ecrire(m, P, c);
    RetirerZerosDeFin(c);
}

// Majorant du nombre de chiffres significatifs du développement décimal exact de
// m > 0 : m = M × 2^e avec M impair ; pour e < 0, m = M × 5^−e / 10^−e.
int ChiffresExacts(const Binaire& b) {
    const int bits = std::bit_width(b.mantisse);
    if (b.exposant2 >= 0) {
        return static_cast<int>((bits + b.exposant2) * 0.30103) + 2;
    }
    return static_cast<int>(bits * 0.30103 + -b.exposant2 * 0.69898) + 2;
}

// Grand P : tous les chiffres exacts, puis l'arrondi des moitiés loin de zéro.
void ArrondiParDeveloppement(double m, const Binaire& b, int P, Chiffres& c) {
    Ecrire(m, std::min(ChiffresExacts(b), static_cast<int>(c.d.size()) - 1), c);
    if (c.n > P) {
        const bool hausse = c.d[static_cast<std::size_t>(P)] >= '5';
        c.n = P;
        if (hausse) {
            int i = P - 1;
            while (i >= 0 && c.d[static_cast<std::size_t>(i)] == '9') {
                c.d[static_cast<std::size_t>(i--)] = '0';
            }
            if (i < 0) {
                c.d[0] = '1';
                c.n = 1;
                ++c.exposant;
            } else {
                ++c.d[static_cast<std::size_t>(i)];
            }
        }
    }
    RetirerZerosDeFin(c);
}

char* Copier(const Chiffres& c, int debut, int fin, char* p) {
    return std::copy(c.d.data() + debut, c.d.data() + fin, p);
}

// Notation fixe, pour −3 ≤ E ≤ P.
char* Fixe(const Chiffres& c, int E, char separateur, char* p) {
    if (E <= 0) {
        *p++ = '0';
        *p++ = separateur;
        p = std::fill_n(p, -E, '0');
        return Copier(c, 0, c.n, p);
    }
    p = Copier(c, 0, std::min(E, c.n), p);
    if (E > c.n) {
        return std::fill_n(p, E - c.n, '0');
    }
    if (c.n > E) {
        *p++ = separateur;
        p = Copier(c, E, c.n, p);
    }
    return p;
}

// Notation scientifique : d1[,d2…dk]E[-]|E − 1|.
char* Scientifique(const Chiffres& c, int E, char separateur, char* p) {
    *p++ = c.d[0];
    if (c.n > 1) {
        *p++ = separateur;
        p = Copier(c, 1, c.n, p);
    }
    *p++ = 'E';
    if (E - 1 < 0) {
        *p++ = '-';
    }
    return std::to_chars(p, p + 8, std::abs(E - 1)).ptr;
}

char* Litteral(const char* texte, char* p) {
    while (*texte != '\0') {
        *p++ = *texte++;
    }
    return p;
}

} // namespace

std::size_t EcrireNombre(double valeur, int P, char separateurDecimal, char* sortie) {
    char* p = sortie;
    if (valeur == 0) {
        *p++ = '0';
        return 1;
    }
    if (std::isnan(valeur)) {
        return static_cast<std::size_t>(Litteral("NAN", p) - sortie);
    }
    if (std::signbit(valeur)) {
        *p++ = '-';
    }
    if (std::isinf(valeur)) {
        return static_cast<std::size_t>(Litteral("INF", p) - sortie);
    }
    // Au-delà de 767 chiffres, tout chiffre exact est gardé : borner P ne change rien.
    P = std::clamp(P, 1, 780);

    const double m = std::fabs(valeur);
    const Binaire b = Decomposer(std::bit_cast<uint64_t>(m));
    Chiffres c;
    if (P > PMaxEntiers) {
        ArrondiParDeveloppement(m, b, P, c);
    } else if (!ArrondiParEntiers(b, P, c)) {
        ArrondiParToChars(m, b, P, c);
    }
    const int E = c.exposant + 1; // valeur = 0,d1d2…dk × 10^E
    p = E >= -3 && E <= P ? Fixe(c, E, separateurDecimal, p)
                          : Scientifique(c, E, separateurDecimal, p);
    return static_cast<std::size_t>(p - sortie);
}

QString FormatNombre(double valeur, int P, QChar separateurDecimal) {
    std::array<char, TailleTexteNombre> octets;
    const std::size_t n = EcrireNombre(valeur, P, '.', octets.data());
    QString texte(static_cast<qsizetype>(n), Qt::Uninitialized);
    QChar* q = texte.data();
    for (std::size_t i = 0; i < n; ++i) {
        q[i] = octets[i] == '.' ? separateurDecimal : QLatin1Char(octets[i]);
    }
    return texte;
}
