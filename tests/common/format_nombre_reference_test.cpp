#include "common/format_nombre.h"
#include "common/format_nombre_reference.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

// La mise en œuvre rapide doit rendre exactement les octets de la référence, pour tout
// double : plus de dix millions de valeurs choisies là où un arrondi peut se tromper.

namespace {

class Comparaison {
public:
    // Compare les deux textes de v à P chiffres ; garde le premier écart.
    void operator()(double v, int P) {
        ++valeurs_;
        std::array<char, TailleTexteNombre> octets;
        const std::size_t n = EcrireNombre(v, P, ',', octets.data());
        const QByteArray attendu = FormatNombreReference(v, P, QLatin1Char(',')).toLatin1();
        if (attendu != QByteArray(octets.data(), static_cast<qsizetype>(n)) && ecarts_++ == 0) {
            char texte[40];
            *std::to_chars(texte, texte + 39, v).ptr = '\0';
            premier_ = std::string(texte) + " à P = " + std::to_string(P) + " : « " +
                       std::string(octets.data(), n) + " » au lieu de « " + attendu.toStdString() +
                       " »";
        }
    }
    // Avec les voisins à ±2 pas de la valeur.
    void avecVoisins(double v, int P) {
        double bas = v;
        double haut = v;
        (*this)(v, P);
        for (int i = 0; i < 2; ++i) {
            bas = std::nextafter(bas, 0.0);
            haut = std::nextafter(haut, std::numeric_limits<double>::infinity());
            (*this)(bas, P);
            (*this)(haut, P);
        }
    }
    long long valeurs() const { return valeurs_; }
    long long ecarts() const { return ecarts_; }
    const std::string& premier() const { return premier_; }

private:
    long long valeurs_ = 0;
    long long ecarts_ = 0;
    std::string premier_;
};

#define EXPECT_AUCUN_ECART(comparaison)                                                            \
    EXPECT_EQ((comparaison).ecarts(), 0)                                                           \
        << (comparaison).ecarts() << " écarts sur " << (comparaison).valeurs()                     \
        << " valeurs, dont " << (comparaison).premier()

double DoubleDeBits(uint64_t bits) {
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double Lire(const std::string& texte) {
    double v = 0;
    std::from_chars(texte.data(), texte.data() + texte.size(), v);
    return v;
}

} // namespace

// Tous les exposants binaires, sous-normaux compris, aux précisions de l'écran et du CSV.
TEST(FormatNombreReference, DoublesDeTousExposants) {
    std::mt19937_64 generateur(13);
    Comparaison comparer;
    for (int i = 0; i < 2'000'000; ++i) {
        const double v = DoubleDeBits(generateur());
        comparer(v, 15);
        comparer(v, 5);
        comparer(v, 1 + i % 17);
    }
    EXPECT_AUCUN_ECART(comparer);
}

// Les nombres du CSV : des valeurs simple précision élargies.
TEST(FormatNombreReference, ValeursSimplePrecision) {
    std::mt19937 generateur(1313);
    Comparaison comparer;
    for (int i = 0; i < 1'000'000; ++i) {
        const uint32_t bits = generateur();
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        comparer(f, 15);
        comparer(f, 5);
        comparer(f, 7);
    }
    EXPECT_AUCUN_ECART(comparer);
}

// Autour de chaque frontière d'arrondi d1…dP5 × 10^k : la valeur la plus proche, ses
// voisins, et la valeur simple précision la plus proche avec les siens.
TEST(FormatNombreReference, FrontieresDArrondi) {
    std::mt19937_64 generateur(131313);
    Comparaison comparer;
    for (const int P : {5, 15}) {
        const auto bas = static_cast<uint64_t>(std::pow(10.0, P - 1));
        std::uniform_int_distribution<uint64_t> chiffres(bas, bas * 10 - 1);
        std::uniform_int_distribution<int> exposant(-330, 310);
        std::uniform_int_distribution<int> exposantCourant(-40, 20);
        for (int i = 0; i < 220'000; ++i) {
            uint64_t D = chiffres(generateur);
            if (i % 16 == 0) {
                D = bas * 10 - 1; // 99…95 : la retenue change l'exposant
            }
            const int k = i % 2 == 0 ? exposant(generateur) : exposantCourant(generateur);
            const std::string frontiere = std::to_string(D) + "5e" + std::to_string(k);
            comparer.avecVoisins(Lire(frontiere), P);
            float f = 0;
            std::from_chars(frontiere.data(), frontiere.data() + frontiere.size(), f);
            comparer.avecVoisins(f, P);
        }
    }
    EXPECT_AUCUN_ECART(comparer);
}

// Moitiés exactes : M × 2^−k vaut M × 5^k × 10^−k, une moitié à P = chiffres − 1 ;
// et les entiers D5 × 10^e représentables exactement. Avec les tests ci-dessus, plus de
// dix millions de valeurs sont comparées.
TEST(FormatNombreReference, MoitiesExactes) {
    std::mt19937_64 generateur(1313131);
    Comparaison comparer;
    for (int i = 0; i < 200'000; ++i) {
        const int largeur = 1 + static_cast<int>(generateur() % 53);
        const uint64_t M = (generateur() >> (64 - largeur)) | 1;
        const int k = 1 + static_cast<int>(generateur() % 25);
        __extension__ typedef unsigned __int128 Entier128;
        Entier128 D = M;
        for (int j = 0; j < k; ++j) {
            D *= 5;
        }
        int chiffres = 0;
        for (; D != 0; D /= 10) {
            ++chiffres;
        }
        const double v = std::ldexp(static_cast<double>(M), -k);
        for (const int P : {chiffres - 1, chiffres - 2, 5, 15}) {
            if (P >= 1) {
                comparer.avecVoisins(v, P);
            }
        }
    }
    for (int i = 0; i < 100'000; ++i) {
        const int P = 1 + i % 15;
        const auto bas = static_cast<uint64_t>(std::pow(10.0, P - 1));
        const uint64_t D = (bas + generateur() % (9 * bas)) * 10 + 5;
        const int e = static_cast<int>(generateur() % 6);
        const double v = static_cast<double>(D) * std::pow(10.0, e);
        if (v < 9007199254740992.0) {
            comparer.avecVoisins(v, P);
        }
    }
    EXPECT_GE(comparer.valeurs(), 1'000'000);
    EXPECT_AUCUN_ECART(comparer);
}
