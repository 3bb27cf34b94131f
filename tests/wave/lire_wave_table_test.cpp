#include "wave/cas_fichier.h"

#include <gtest/gtest.h>

namespace {

using namespace essais_lecture;

std::vector<CasFichier> TableDesFichiers() {
    std::vector<CasFichier> t;
    const std::vector<int32_t> stereo = SignalTest(10, 2);
    const std::vector<int32_t> mono = SignalTest(10, 1);
    const std::vector<int32_t> stereo1 = Canal(stereo, 2, 0, 10);
    const std::vector<int32_t> stereo2 = Canal(stereo, 2, 1, 10);
    const QString termine = QStringLiteral("Chargement terminé sans erreur.");
    const QString enCours = QStringLiteral("en cours...");
    const int32_t creteStereo = std::max(*std::max_element(stereo1.begin(), stereo1.end()),
                                         *std::max_element(stereo2.begin(), stereo2.end()));
    const int32_t creteMono = *std::max_element(mono.begin(), mono.end());

    t.push_back({"stéréo 16 bits canonique",
                 Description(2, 16, stereo),
                 true,
                 {{Champ::TailleFic, "84"},
                  {Champ::Format, "PCM"},
                  {Champ::NbCanaux, "stéréo"},
                  {Champ::FrEch, "44100"},
                  {Champ::Dyn, "16 bits"},
                  {Champ::NbEch, "10"},
                  {Champ::Duree, "    0.00 sec"}},
                 termine,
                 {},
                 10,
                 stereo1,
                 stereo2,
                 creteStereo,
                 {}});

    t.push_back({"mono 8 bits",
                 Description(1, 8, {-128, 0, 127, -5, 3}, 2),
                 true,
                 {{Champ::TailleFic, "49"},
                  {Champ::NbCanaux, "mono"},
                  {Champ::FrEch, "2"},
                  {Champ::Dyn, "8 bits"},
                  {Champ::NbEch, "5"},
                  {Champ::Duree, "    2.00 sec"}},
                 termine,
                 {},
                 5,
                 {-128, 0, 127, -5, 3},
                 {},
                 127,
                 {}});

    DescriptionWave format18 = Description(2, 16, stereo);
    format18.tailleFormat = 18;
    t.push_back({"section format de 18 octets",
                 format18,
                 true,
                 {{Champ::NbEch, "10"}},
                 termine,
                 {},
                 10,
                 stereo1,
                 stereo2,
                 creteStereo,
                 {}});

    DescriptionWave list = Description(1, 16, mono);
    list.sections.push_back({"LIST", QByteArray("INFOISFTfabrique d'essai\0", 25)});
    t.push_back({"LIST avant data",
                 list,
                 true,
                 {{Champ::NbEch, "10"}},
                 termine,
                 {},
                 10,
                 mono,
                 {},
                 creteMono,
                 {}});

    DescriptionWave inconnu = Description(1, 16, mono);
    inconnu.codeFormat = 65534;
    t.push_back({"format 65534",
                 inconnu,
                 false,
                 {{Champ::Format, "Format inconnu"}},
                 enCours,
                 {NonPcm},
                 10,
                 mono,
                 {},
                 creteMono,
                 {}});

    const std::vector<int32_t> trois = SignalTest(4, 3);
    t.push_back({"trois canaux",
                 Description(3, 16, trois),
                 false,
                 {{Champ::NbCanaux, "Erreur"}, {Champ::NbEch, "4"}},
                 enCours,
                 {TroisCanaux},
                 4,
                 {trois[0], trois[1], trois[2], trois[3]},
                 {},
                 std::max({trois[0], trois[1], trois[2], trois[3], 0}),
                 {}});

    t.push_back({"24 bits",
                 Description(2, 24, {8388607, -8388608, 1, -1, -300000, 300000}),
                 true,
                 {{Champ::Dyn, "24 bits"}, {Champ::NbEch, "3"}},
                 termine,
                 {},
                 3,
                 {8388607, 1, -300000},
                 {-8388608, -1, 300000},
                 8388607,
                 {}});

    t.push_back({"32 bits",
                 Description(1, 32, {INT32_MAX, INT32_MIN, -7}),
                 true,
                 {{Champ::Dyn, "32 bits"}, {Champ::NbEch, "3"}},
                 termine,
                 {},
                 3,
                 {INT32_MAX, INT32_MIN, -7},
                 {},
                 INT32_MAX,
                 {}});

    // 12 bits annoncés dans des trames d'un octet : pas de conteneur qui les tienne.
    DescriptionWave douze = Description(1, 16, mono);
    douze.bits = 12;
    douze.alignBloc = 1;
    t.push_back({"12 bits dans un octet refusé",
                 douze,
                 false,
                 {{Champ::Dyn, "12 bits"}, {Champ::NbEch, "20"}},
                 enCours,
                 {QStringLiteral("avertissement|Erreur de format : 12 bits par échantillon non "
                                 "pris en charge !")},
                 20,
                 {},
                 {},
                 0,
                 {}});

    // Coupé dans les octets par seconde : la fréquence a été lue, rien après.
    DescriptionWave coupe = Description(2, 16, stereo);
    coupe.tronquerA = 30;
    t.push_back({"en-tête coupé",
                 coupe,
                 true,
                 {{Champ::Format, "PCM"},
                  {Champ::NbCanaux, "stéréo"},
                  {Champ::FrEch, "44100"},
                  {Champ::Dyn, "ancien"}},
                 QStringLiteral("44100 Hz"),
                 {},
                 0,
                 {},
                 {},
                 Sentinelle,
                 FinFichier});

    // Dix trames annoncées, cinq présentes ; la taille RIFF couvre les dix.
    DescriptionWave court = Description(1, 16, {5, -6, 7, -8, 9});
    court.longueurData = 20;
    court.tailleRiff = 36 + 20;
    t.push_back({"data plus court que sa longueur",
                 court,
                 true,
                 {{Champ::NbEch, "10"}},
                 enCours,
                 {},
                 10,
                 {5, -6, 7, -8, 9},
                 {},
                 Sentinelle,
                 FinFichier});

    DescriptionWave sansData = Description(1, 16, mono);
    sansData.avecData = false;
    sansData.octetsSupplementaires = QByteArray();
    sansData.sections.push_back({"LIST", QByteArray("INFOdat")});
    t.push_back({"pas de data",
                 sansData,
                 false,
                 {{Champ::NbEch, "ancien"}},
                 enCours,
                 {DataAbsent},
                 0,
                 {},
                 {},
                 Sentinelle,
                 FinFichier});

    DescriptionWave trop = Description(2, 16, stereo);
    trop.tailleRiff = 36 + 40 - 2; // TailleFichier − 44 = 38 < 40
    t.push_back({"longueur > taille − 44",
                 trop,
                 false,
                 {{Champ::NbEch, "10"}},
                 enCours,
                 {LongueurErronee},
                 10,
                 stereo1,
                 stereo2,
                 creteStereo,
                 {}});

    DescriptionWave negative = Description(2, 16, stereo);
    negative.longueurData = -8;
    t.push_back({"longueur négative",
                 negative,
                 false,
                 {{Champ::NbEch, "-2"}},
                 enCours,
                 {Vide},
                 -2,
                 {},
                 {},
                 0,
                 {}});

    t.push_back({"data vide",
                 Description(2, 16, {}),
                 false,
                 {{Champ::NbEch, "0"}},
                 enCours,
                 {Vide},
                 0,
                 {},
                 {},
                 0,
                 {}});

    DescriptionWave alignNul = Description(1, 16, mono);
    alignNul.alignBloc = 0;
    t.push_back({"alignement de bloc nul",
                 alignNul,
                 false,
                 {{Champ::NbEch, "0"}},
                 enCours,
                 {QStringLiteral("avertissement|Erreur de format : alignement de bloc nul !")},
                 0,
                 {},
                 {},
                 0,
                 {}});

    DescriptionWave freqNulle = Description(1, 16, mono, 0);
    t.push_back(
        {"fréquence nulle",
         freqNulle,
         false,
         {{Champ::FrEch, "0"}, {Champ::Duree, "    0.00 sec"}},
         enCours,
         {QStringLiteral("avertissement|Erreur de format : fréquence d'échantillonnage nulle !")},
         10,
         mono,
         {},
         creteMono,
         {}});

    t.push_back({"silencieux",
                 Description(2, 16, std::vector<int32_t>(20, 0)),
                 true,
                 {},
                 termine,
                 {},
                 10,
                 std::vector<int32_t>(10, 0),
                 std::vector<int32_t>(10, 0),
                 0,
                 {}});

    t.push_back({"seulement négatif",
                 Description(2, 8, {-1, -128, -3, -4}),
                 true,
                 {},
                 termine,
                 {},
                 2,
                 {-1, -3},
                 {-128, -4},
                 0,
                 {}});

    // Une balise qui ne dit pas ce qu'est le fichier : le message général.
    DescriptionWave rifx = Description(2, 16, stereo);
    rifx.balRiff = "RIFZ";
    t.push_back({"pas RIFF",
                 rifx,
                 false,
                 {{Champ::TailleFic, "84"},
                  {Champ::Format, "Non WAVE canonique"},
                  {Champ::NbCanaux, "ancien"}},
                 QStringLiteral("Ce fichier ne peut pas être traité par ce programme!"),
                 {Canonique},
                 0,
                 {},
                 {},
                 Sentinelle,
                 {}});

    DescriptionWave fmtMinuscule = Description(2, 16, stereo);
    fmtMinuscule.balFormat = "FMT ";
    t.push_back({"balise format en capitales",
                 fmtMinuscule,
                 false,
                 {{Champ::Format, "Non WAVE canonique"}},
                 QStringLiteral("Ce fichier ne peut pas être traité par ce programme!"),
                 {Canonique},
                 0,
                 {},
                 {},
                 Sentinelle,
                 {}});
    return t;
}

TEST(LireWave, TableDesFichiers) {
    for (const CasFichier& c : TableDesFichiers()) {
        VerifierCas(c);
    }
}

} // namespace
