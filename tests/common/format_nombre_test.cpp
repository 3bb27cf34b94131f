#include "common/format_nombre.h"
#include "common/format_nombre_reference.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct CasFormat {
    double valeur;
    int P;
    const char* attendu;
};

const CasFormat Cas[] = {
    // Exemples de référence
    {0.5, 15, "0,5"},
    {22050, 15, "22050"},
    {0.0001, 15, "0,0001"},
    {0.00009, 15, "9E-5"},
    {-1.5e-7, 15, "-1,5E-7"},
    {123456, 5, "1,2346E5"},
    {99999.5, 5, "1E5"},
    {689.0625, 5, "689,06"},
    {static_cast<double>(0.1f), 15, "0,100000001490116"},
    // Valeurs simple précision des spectres, P = 15
    {std::ldexp(1.0, -20), 15, "9,5367431640625E-7"},
    {-22039.234375, 15, "-22039,234375"},
    {-0.25, 15, "-0,25"},
    {static_cast<double>(3.3f), 15, "3,29999995231628"},
    {static_cast<double>(-1234.5678f), 15, "-1234,56774902344"},
    // Moitiés exactes : loin de zéro
    {0.125, 2, "0,13"},
    {2.5, 1, "3"},
    {-2.5, 1, "-3"},
    {250, 1, "3E2"},
    {static_cast<double>(1.45f), 2, "1,5"},
    // Moitiés seulement en apparence : la valeur binaire est juste en dessous
    {0.15, 1, "0,1"},
    {0.35, 1, "0,3"},
    {2.675, 3, "2,67"},
    {1.005, 3, "1"},
    {1.45, 2, "1,4"},
    {0.149999999, 1, "0,1"},
    // Passage à la puissance supérieure par l'arrondi
    {9.99995, 5, "10"},
    {0.000999995, 5, "0,001"},
    {0.00099999999, 5, "0,001"},
    {999999999999999.5, 15, "1E15"},
    // Bornes de la notation fixe : E = −3 / −4 et E = P / P + 1
    {0.000123, 5, "0,000123"},
    {0.0000123, 5, "1,23E-5"},
    {0.00099999, 5, "0,00099999"},
    {12345, 5, "12345"},
    {12000, 5, "12000"},
    {100000, 5, "1E5"},
    {1e15, 15, "1E15"},
    {999999999999999, 15, "999999999999999"},
    // Extrêmes du type double
    {1e20, 15, "1E20"},
    {1.5e300, 15, "1,5E300"},
    {std::numeric_limits<double>::denorm_min(), 15, "4,94065645841247E-324"},
    {-std::numeric_limits<double>::max(), 15, "-1,79769313486232E308"},
    // Zéros et valeurs non finies
    {0.0, 15, "0"},
    {-0.0, 5, "0"},
    {std::numeric_limits<double>::infinity(), 15, "INF"},
    {-std::numeric_limits<double>::infinity(), 15, "-INF"},
    {std::numeric_limits<double>::quiet_NaN(), 15, "NAN"},
};

} // namespace

TEST(FormatNombre, TableDesCas) {
    for (const CasFormat& cas : Cas) {
        EXPECT_EQ(FormatNombre(cas.valeur, cas.P, QLatin1Char(',')).toStdString(), cas.attendu)
            << "valeur " << cas.valeur << ", P = " << cas.P;
        EXPECT_EQ(FormatNombreReference(cas.valeur, cas.P, QLatin1Char(',')).toStdString(),
                  cas.attendu)
            << "référence, valeur " << cas.valeur << ", P = " << cas.P;
    }
}

TEST(FormatNombre, SeparateurPoint) {
    EXPECT_EQ(FormatNombre(0.5, 15, QLatin1Char('.')), QStringLiteral("0.5"));
    EXPECT_EQ(FormatNombre(-1.5e-7, 15, QLatin1Char('.')), QStringLiteral("-1.5E-7"));
    EXPECT_EQ(FormatNombre(689.0625, 5, QLatin1Char('.')), QStringLiteral("689.06"));
    EXPECT_EQ(FormatNombre(22050, 15, QLatin1Char('.')), QStringLiteral("22050"));
}

// Avec 17 chiffres, tout double relu redonne exactement la même valeur : cela éprouve
// chiffres, exposant et notation sur toute l'étendue, sous-normaux compris.
TEST(FormatNombre, DixSeptChiffresRelusDonnentLaMemeValeur) {
    std::mt19937_64 generateur(20241221);
    for (int i = 0; i < 20000; ++i) {
        double valeur = 0;
        do {
            const uint64_t bits = generateur();
            std::memcpy(&valeur, &bits, sizeof valeur);
        } while (!std::isfinite(valeur) || valeur == 0);
        const std::string texte = FormatNombre(valeur, 17, QLatin1Char('.')).toStdString();
        double relu = 0;
        const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), relu);
        ASSERT_EQ(erreur, std::errc{}) << texte;
        ASSERT_EQ(fin, texte.data() + texte.size()) << texte;
        ASSERT_EQ(relu, valeur) << texte;
    }
}

namespace {

// Doubles de tous ordres de grandeur, valeurs simple précision élargies, et les cas à part.
std::vector<double> Echantillon(int n) {
    std::mt19937_64 generateur(20261224);
    std::vector<double> v = {0.0,
                             -0.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::max(),
                             999999999999999.5,
                             -0.000999999999999999,
                             1e-300};
    for (int i = 0; i < n; ++i) {
        const uint64_t bits = generateur();
        if (i % 2 == 0) {
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            v.push_back(d);
        } else {
            float f = 0;
            const auto bas = static_cast<uint32_t>(bits);
            std::memcpy(&f, &bas, sizeof f);
            v.push_back(static_cast<double>(f) * ((bits >> 40) % 3 == 0 ? 1e-3 : 1.0));
        }
    }
    return v;
}

constexpr char Temoin = '\x5A';

} // namespace

// La place promise à l'appelant, P + 8 octets, suffit : aucun octet écrit au-delà, même
// par les écritures par mots de la voie courte (P = 14 est la première qui s'en sert sans
// tampon).
TEST(FormatNombre, RienNEstEcritAuDelaDeLaPlacePromise) {
    const std::vector<double> valeurs = Echantillon(20000);
    for (int P = 1; P <= 17; ++P) {
        const auto place = static_cast<std::size_t>(P + 8);
        std::vector<char> tampon(place + 24);
        for (const double v : valeurs) {
            std::fill(tampon.begin(), tampon.end(), Temoin);
            const std::size_t n = EcrireNombre(v, P, ',', tampon.data());
            ASSERT_LE(n, place) << v << " à P = " << P;
            for (std::size_t i = place; i < tampon.size(); ++i) {
                ASSERT_EQ(tampon[i], Temoin) << v << " à P = " << P << ", octet " << i;
            }
        }
    }
}

// EcrireNombres rend les mêmes octets qu'EcrireNombre nombre par nombre, paires de voie
// courte ou non mêlées, dans la place n × (P + 9) et pas au-delà.
TEST(FormatNombre, PlusieursNombresCommeUnParUn) {
    const std::vector<double> valeurs = Echantillon(4000);
    std::string fins;
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        fins += "; \r"[i % 3];
    }
    for (const int P : {15, 5, 14, 17, 40}) {
        const std::size_t parNombre =
            P <= 17 ? static_cast<std::size_t>(P + 9) : TailleTexteNombre + 1;
        for (const std::size_t depuis : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
            const std::size_t n = valeurs.size() - depuis;
            std::string attendu;
            std::array<char, TailleTexteNombre> un;
            for (std::size_t i = depuis; i < valeurs.size(); ++i) {
                attendu.append(un.data(), EcrireNombre(valeurs[i], P, '.', un.data()));
                attendu += fins[i];
            }
            std::vector<char> tampon(n * parNombre + 32, Temoin);
            const std::size_t longueur = EcrireNombres(
                valeurs.data() + depuis, fins.data() + depuis, n, P, '.', tampon.data());
            EXPECT_EQ(std::string(tampon.data(), longueur), attendu) << "P = " << P;
            for (std::size_t i = n * parNombre; i < tampon.size(); ++i) {
                ASSERT_EQ(tampon[i], Temoin) << "P = " << P << ", octet " << i;
            }
        }
    }
}
