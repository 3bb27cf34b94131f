// Les échantillons sont décodés par blocs, sur place dans le tampon du lecteur : chaque format
// sur plusieurs tampons (trames à cheval sur deux lectures comprises) donne les valeurs
// écrites ; un fichier coupé au milieu d'une trame garde chaque échantillon lu en entier,
// comme la lecture octet par octet, puis dit la fin du fichier ; un flottant refusé dans une
// trame à cheval arrête la lecture à sa trame.
#include "wave/codage_echantillons.h"
#include "wave/lecteur_octets.h"
#include "wave/lecture_temoin.h"

#include <bit>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using namespace essais_lecture;

// En-tête canonique : les échantillons commencent à l'octet 44, si bien qu'aucune taille de
// trame ne tombe juste sur le tampon de 64 Kio.
constexpr qsizetype Entete = 44;

// Valeurs entrelacées, réparties sur toute l'étendue de b bits (suite pseudo-aléatoire fixe).
std::vector<int32_t> Valeurs(std::size_t nombre, int bits) {
    std::vector<int32_t> v;
    uint64_t x = 0x9E3779B97F4A7C15u;
    const int64_t etendue = int64_t{1} << bits;
    for (std::size_t i = 0; i < nombre; ++i) {
        x = x * 6364136223846793005u + 1442695040888963407u;
        v.push_back(static_cast<int32_t>(static_cast<int64_t>(x >> 20) % etendue - etendue / 2));
    }
    return v;
}

// m / 2^23 se lit m : les flottants d'essai ont une valeur lue évidente.
QByteArray Flottants(const std::vector<int32_t>& m, int bits) {
    QByteArray o;
    for (const int32_t v : m) {
        const double x = v / 8388608.0;
        const uint64_t b = bits == 32 ? std::bit_cast<uint32_t>(static_cast<float>(x))
                                      : std::bit_cast<uint64_t>(x);
        for (int i = 0; i < bits / 8; ++i) {
            o.append(static_cast<char>((b >> (8 * i)) & 0xFF));
        }
    }
    return o;
}

struct Cas {
    std::string nom;
    uint16_t canaux;
    uint16_t bits;
    bool flottant;
};

DescriptionWave Fichier(const Cas& c, const std::vector<int32_t>& valeurs) {
    DescriptionWave d = DescriptionWave::Canonique(c.canaux, c.bits, 48000);
    if (c.flottant) {
        d.codeFormat = 3;
        d.alignBloc = static_cast<uint16_t>(c.canaux * c.bits / 8);
        d.octetsSupplementaires = Flottants(valeurs, c.bits);
    } else {
        d.echantillons = valeurs;
    }
    return d;
}

const Cas TousLesFormats[] = {
    {"8 bits mono", 1, 8, false},           {"8 bits stéréo", 2, 8, false},
    {"16 bits mono", 1, 16, false},         {"16 bits stéréo", 2, 16, false},
    {"24 bits mono", 1, 24, false},         {"24 bits stéréo", 2, 24, false},
    {"32 bits mono", 1, 32, false},         {"32 bits stéréo", 2, 32, false},
    {"flottant 32 bits mono", 1, 32, true}, {"flottant 32 bits stéréo", 2, 32, true},
    {"flottant 64 bits mono", 1, 64, true}, {"flottant 64 bits stéréo", 2, 64, true},
};

// Les valeurs attendues : celles d'un flottant sont m, prises sur 24 bits.
int Bits(const Cas& c) {
    return c.flottant ? 24 : c.bits;
}

// Ce que l'état doit garder : les nombre premières valeurs entrelacées, puis la sentinelle.
void VerifierCanaux(const Lecture& l, const Cas& c, const std::vector<int32_t>& valeurs,
                    std::size_t nombre) {
    const std::size_t trames = (valeurs.size() + c.canaux - 1) / c.canaux;
    for (std::size_t i = 0; i < trames * c.canaux; ++i) {
        const std::size_t trame = i / c.canaux + 1;
        const int32_t lu = (i % c.canaux == 0 ? l.etat->Canal1 : l.etat->Canal2)[trame];
        const int32_t attendu = i < nombre ? valeurs[i] : Sentinelle;
        if (lu != attendu) {
            ADD_FAILURE() << c.nom << " : échantillon " << i << " lu " << lu << ", attendu "
                          << attendu;
            return;
        }
    }
}

} // namespace

TEST(LectureParBlocs, ChaqueFormatSurPlusieursTamponsDonneLesValeursEcrites) {
    for (const Cas& c : TousLesFormats) {
        const std::size_t octets = c.bits / 8;
        // Deux tampons et demi de données : deux passages d'un tampon au suivant.
        const std::size_t trames = (5 * LecteurOctets::TailleTampon / 2) / (octets * c.canaux);
        const std::vector<int32_t> valeurs = Valeurs(trames * c.canaux, Bits(c));
        const Lecture l(Fichier(c, valeurs));
        EXPECT_EQ(l.erreur, QString()) << c.nom;
        EXPECT_TRUE(l.etat->SignalValide) << c.nom;
        ASSERT_EQ(l.etat->NbPoints, static_cast<int32_t>(trames)) << c.nom;
        EXPECT_EQ(l.fenetre.progressions, static_cast<int>(trames)) << c.nom;
        VerifierCanaux(l, c, valeurs, valeurs.size());
        int32_t max1 = 0;
        int32_t max2 = 0;
        for (std::size_t i = 0; i < valeurs.size(); ++i) {
            int32_t& m = i % c.canaux == 0 ? max1 : max2;
            m = std::max(m, valeurs[i]);
        }
        EXPECT_EQ(l.etat->Max1, max1) << c.nom;
        EXPECT_EQ(l.etat->Max2, max2) << c.nom;
        EXPECT_EQ(l.etat->Canal1[trames + 1], Sentinelle) << c.nom;
    }
}

// Coupé après le premier tampon, à chaque octet d'une trame : chaque échantillon lu en entier
// est gardé, puis « Lecture au-delà de la fin de fichier ».
TEST(LectureParBlocs, FichierCoupeAuMilieuDUneTrameGardeChaqueEchantillonEntier) {
    for (const Cas& c : {Cas{"24 bits stéréo", 2, 24, false}, Cas{"16 bits mono", 1, 16, false},
                         Cas{"flottant 64 bits stéréo", 2, 64, true}}) {
        const std::size_t octets = c.bits / 8;
        const std::size_t trame = octets * c.canaux;
        const std::size_t trames = 2 * LecteurOctets::TailleTampon / trame;
        const std::vector<int32_t> valeurs = Valeurs(trames * c.canaux, Bits(c));
        for (std::size_t reste = 0; reste < trame; ++reste) {
            // Données gardées : des trames entières jusqu'au-delà du premier tampon, puis reste.
            const std::size_t gardees = (LecteurOctets::TailleTampon / trame + 3) * trame + reste;
            DescriptionWave d = Fichier(c, valeurs);
            d.tronquerA = Entete + static_cast<qsizetype>(gardees);
            const Lecture l(d);
            const std::string nom = c.nom + " coupé à " + std::to_string(gardees);
            EXPECT_EQ(l.erreur, FinFichier) << nom;
            VerifierCanaux(l, c, valeurs, gardees / octets);
        }
    }
}

// Un flottant non fini dans le second canal d'une trame à cheval sur deux tampons : la lecture
// s'arrête à cette trame, dont le premier canal est gardé.
TEST(LectureParBlocs, FlottantRefuseDansUneTrameACheval) {
    const Cas c{"flottant 64 bits stéréo", 2, 64, true};
    const std::size_t trame = 16;
    const std::size_t trames = 2 * LecteurOctets::TailleTampon / trame;
    // La trame dont les octets passent d'un tampon au suivant, numérotée à partir de 1.
    const std::size_t aCheval = (LecteurOctets::TailleTampon - Entete) / trame + 1;
    std::vector<int32_t> valeurs = Valeurs(trames * 2, 24);
    DescriptionWave d = Fichier(c, valeurs);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto bits = std::bit_cast<uint64_t>(nan);
    const qsizetype position = static_cast<qsizetype>((aCheval - 1) * trame + 8);
    for (int i = 0; i < 8; ++i) {
        d.octetsSupplementaires[position + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    const Lecture l(d);
    EXPECT_FALSE(l.etat->SignalValide);
    EXPECT_TRUE(l.fenetre.evenements.contains(
        QStringLiteral("avertissement|") + MessageFlottantNonFini(static_cast<int32_t>(aCheval))))
        << l.fenetre.evenements.join(u'\n').toStdString();
    VerifierCanaux(l, c, valeurs, (aCheval - 1) * 2 + 1);
}
