/*
 * Checks the semicolon-separated text that OctetsTransformee makes from an EtatAnalyse: two header
 * lines, then one line per cell with its frequency and the real and imaginary parts of both
 * channels. Etat prepares a state with its length, sampling rate and channel count, and the tests
 * fill the spectra they need. Donnees checks the header and line endings before cutting the rest
 * into fields, so most tests compare fields while a few compare whole outputs byte for byte.
 */
#include "common/format_nombre.h"
#include "rendu/csv_transformee.h"
#include "state/etat_analyse.h"

#include <QByteArray>
#include <QList>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The accents are single Latin-1 bytes. The literal is cut after \xE9 where elle follows, because
// the escape would swallow that e as a further hexadecimal digit; the q of quence ends it by
// itself.
const QByteArray EnTete = "Voies :;Canal 1;;Canal 2\r\n"
                          "Fr\xE9quence (Hz);Partie r\xE9"
                          "elle;Partie imaginaire;Partie r\xE9"
                          "elle;Partie imaginaire\r\n";

std::unique_ptr<EtatAnalyse> Etat(int32_t n, int32_t freq, int32_t voies = 2) {
    auto etat = std::make_unique<EtatAnalyse>();
    etat->LongAna = n;
    etat->FreqEchant = freq;
    etat->NbVoies = voies;
    etat->Reglages.separateurDecimal = QLatin1Char(',');
    return etat;
}

// Lignes de données (sans les deux lignes d'en-tête), découpées en champs.
QList<QList<QByteArray>> Donnees(const QByteArray& octets) {
    // EXPECT and not ASSERT, because the fatal form only compiles in functions returning void. A
    // failure is recorded and the cutting goes on.
    EXPECT_TRUE(octets.startsWith(EnTete));
    EXPECT_TRUE(octets.endsWith("\r\n"));
    QList<QByteArray> lignes = octets.mid(EnTete.size()).split('\n');
    lignes.removeLast(); // après le dernier LF
    QList<QList<QByteArray>> champs;
    for (QByteArray ligne : lignes) {
        EXPECT_TRUE(ligne.endsWith('\r'));
        ligne.chop(1);
        champs.append(ligne.split(';'));
    }
    return champs;
}

TEST(CsvTransformee, PetitSignalStereoOctetPourOctet) {
    auto etat = Etat(4, 8000);
    // Pas de 8000 / 4 = 2000 Hz ; fréquences (i + 1 − 2) × 2000.
    etat->Spectre1Re = {0.5f, -0.25f, 1.5f, 0.0f};
    etat->Spectre1Im = {0.0f, 0.125f, -0.0f, -3.0f};
    etat->Spectre2Re = {2.0f, 0.75f, -1.0f, 1024.0f};
    etat->Spectre2Im = {-0.5f, 0.0f, 0.0625f, 0.0f};
    const QByteArray attendu = EnTete + "-2000;0,5;0;2;-0,5\r\n"
                                        "0;-0,25;0,125;0,75;0\r\n"
                                        "2000;1,5;0;-1;0,0625\r\n"
                                        "4000;0;-3;1024;0\r\n";
    EXPECT_EQ(OctetsTransformee(*etat), attendu);
}

TEST(CsvTransformee, SeparateurDecimalDesReglages) {
    auto etat = Etat(2, 8000);
    etat->Reglages.separateurDecimal = QLatin1Char('.');
    etat->Spectre1Re[0] = 0.5f;
    etat->Spectre2Im[1] = -1.5f;
    EXPECT_EQ(OctetsTransformee(*etat), EnTete + "0;0.5;0;0;0\r\n4000;0;0;0;-1.5\r\n");
}

TEST(CsvTransformee, SansCaseSeulementLesDeuxLignesDEnTete) {
    // With a length of 0 there is no cell and no frequency step, so the header alone is expected.
    auto etat = Etat(0, 0, 0);
    EXPECT_EQ(OctetsTransformee(*etat), EnTete);
}

TEST(CsvTransformee, ChampsFrequenceDesCasLimites) {
    struct Cas {
        int32_t n;
        int32_t freq;
        int ligne; // indice de la case
        QByteArray champ;
    };
    // Cell i stands at (i + 1 − n/2) × freq/n, so 0 Hz falls at index n/2 − 1 and the last cell at
    // freq/2. For 8 cells at 11025 Hz the step is 1378.125, and cell 0 gives −3 × 1378.125 =
    // −4134.375.
    const Cas cas[] = {
        {4096, 44100, 0, "-22039,234375"}, // arrondi simple de −22039,2333984375
        {4096, 44100, 2047, "0"},
        {4096, 44100, 2048, "10,7666015625"},
        {4096, 44100, 4095, "22050"},
        {2, 8000, 0, "0"},
        {2, 8000, 1, "4000"},
        {8, 11025, 0, "-4134,375"},
    };
    for (const Cas& c : cas) {
        auto etat = Etat(c.n, c.freq);
        const auto donnees = Donnees(OctetsTransformee(*etat));
        ASSERT_EQ(donnees.size(), c.n);
        EXPECT_EQ(donnees[c.ligne][0], c.champ) << c.n << " " << c.ligne;
    }
}

TEST(CsvTransformee, ChaqueLigneACinqChamps) {
    auto etat = Etat(4096, 44100);
    for (int i = 0; i < 4096; ++i) {
        // Dividing by 7 gives long decimals and the factor 1e-6 gives exponents, so the count of
        // five shows that neither form splits a field.
        etat->Spectre1Re[static_cast<std::size_t>(i)] = std::sin(static_cast<float>(i)) / 7;
        etat->Spectre2Im[static_cast<std::size_t>(i)] = -std::cos(static_cast<float>(i)) * 1e-6f;
    }
    const auto donnees = Donnees(OctetsTransformee(*etat));
    ASSERT_EQ(donnees.size(), 4096);
    for (const auto& champs : donnees) {
        ASSERT_EQ(champs.size(), 5);
        for (const QByteArray& champ : champs) {
            ASSERT_FALSE(champ.isEmpty());
        }
    }
}

TEST(CsvTransformee, FormatDesNombresDansLesChamps) {
    struct Cas {
        float valeur;
        QByteArray texte;
    };
    // Values keep up to 15 significant digits, so 0.1f shows what the float really holds, and −0
    // loses its sign. Below 0.0001 the exponent form takes over: 2^-13 stays plain, 2^-20 does
    // not.
    const Cas cas[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.5f, "0,5"},
        {-0.25f, "-0,25"},
        {0.1f, "0,100000001490116"},
        {std::ldexp(1.0f, -20), "9,5367431640625E-7"},
        {22050.0f, "22050"},
        {-22039.234375f, "-22039,234375"},
        {0.0001f, "9,99999974737875E-5"}, // juste sous 0,0001
        {std::ldexp(1.0f, -13), "0,0001220703125"},
    };
    // The table must not outgrow the 16 cells of the state below; cells past n are not looked at.
    const int n = static_cast<int>(std::size(cas));
    auto etat = Etat(16, 8000);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        etat->Spectre1Re[k] = cas[i].valeur;
        etat->Spectre1Im[k] = cas[i].valeur;
        etat->Spectre2Re[k] = cas[i].valeur;
        etat->Spectre2Im[k] = cas[i].valeur;
    }
    const auto donnees = Donnees(OctetsTransformee(*etat));
    ASSERT_EQ(donnees.size(), 16);
    for (int i = 0; i < n; ++i) {
        for (int champ = 1; champ <= 4; ++champ) {
            EXPECT_EQ(donnees[i][champ], cas[i].texte) << "case " << i << " champ " << champ;
        }
    }
}

TEST(CsvTransformee, SignalMonoColonnesDuCanal2AZero) {
    // The channel count decides, not the content of the arrays: below two channels, the columns of
    // channel 2 read 0 even over old values.
    for (const int32_t voies : {1, 0}) {
        auto etat = Etat(4, 8000, voies);
        // Restes d'une transformée stéréo précédente.
        etat->Spectre2Re.fill(0.75f);
        etat->Spectre2Im.fill(-2.5f);
        etat->Spectre1Re.fill(0.5f);
        for (const auto& champs : Donnees(OctetsTransformee(*etat))) {
            EXPECT_EQ(champs[1], "0,5");
            EXPECT_EQ(champs[3], "0");
            EXPECT_EQ(champs[4], "0");
        }
    }
}

} // namespace

namespace {

// Toutes les cases, pour toutes les longueurs d'analyse et des fréquences d'échantillonnage
// de toutes sortes (impaires, extrêmes), et des longueurs qui ne sont pas des puissances de
// deux : la colonne des fréquences est FrequenceCase écrite à 15 chiffres.
TEST(CsvTransformee, ColonneDesFrequencesEstFrequenceCase) {
    // The last rate is the largest int32_t, so multiplying it by a cell offset above 1 no longer
    // fits in 32 bits. With 4 odd lengths out of the powers of two and 13 powers from 1 to 4096,
    // this makes 9 × 17 combinations.
    const int32_t frequences[] = {1, 7, 8000, 11025, 22050, 44100, 48000, 96000, 2147483647};
    std::vector<int32_t> longueurs = {3, 6, 100, 1000};
    for (int e = 0; e <= 12; ++e) {
        longueurs.push_back(int32_t{1} << e);
    }
    for (const int32_t freq : frequences) {
        for (const int32_t n : longueurs) {
            auto etat = Etat(n, freq);
            const auto donnees = Donnees(OctetsTransformee(*etat));
            ASSERT_EQ(donnees.size(), n);
            for (int32_t i = 0; i < n; ++i) {
                const QByteArray attendu =
                    FormatNombre(FrequenceCase(freq, n, i), 15, QLatin1Char(',')).toLatin1();
                ASSERT_EQ(donnees[i][0], attendu) << freq << " Hz, " << n << " cases, case " << i;
            }
        }
    }
}

} // namespace
