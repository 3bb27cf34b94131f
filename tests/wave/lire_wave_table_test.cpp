/*
 * Checks what a reading leaves behind for a table of generated WAVE files, from well formed to cut
 * short or contradictory. Each row pairs a file description with the expected validity flag, field
 * texts, last message of panel 1, message boxes, frame count, samples, peak and error. The table
 * is built when gtest registers its cases, and each row is then handed to VerifierCas as a test of
 * its own. In these rows a message box goes with valide false, while running out of bytes without
 * a box gives FinFichier and leaves valide true.
 */
#include "wave/cas_fichier.h"

#include <gtest/gtest.h>

namespace {

using namespace essais_lecture;

std::vector<CasFichier> TableDesFichiers() {
    std::vector<CasFichier> t;
    const std::vector<int32_t> stereo = SignalTest(10, 2);
    const std::vector<int32_t> mono = SignalTest(10, 1);
    // Samples are interleaved frame by frame: the 20 values of stereo alternate between the two
    // channels, and each expected channel has 10 of them.
    const std::vector<int32_t> stereo1 = Canal(stereo, 2, 0, 10);
    const std::vector<int32_t> stereo2 = Canal(stereo, 2, 1, 10);
    const QString termine = QStringLiteral("Chargement terminé sans erreur.");
    // When this is the last message of panel 1, the step under way never wrote its closing text.
    const QString enCours = QStringLiteral("en cours...");
    // The expected peak is the highest signed sample with a floor of 0, as the all-negative row
    // shows. This maximum has no such floor, so it matches only if the signal holds at least one
    // sample of 0 or more.
    const int32_t creteStereo = std::max(*std::max_element(stereo1.begin(), stereo1.end()),
                                         *std::max_element(stereo2.begin(), stereo2.end()));
    const int32_t creteMono = *std::max_element(mono.begin(), mono.end());

    // 44 header bytes plus 10 frames of 2 × 2 bytes give 84. The duration counts the intervals
    // between frames, 9 / 44100 s, which is displayed as 0.00.
    t.push_back({.nom = "stéréo 16 bits canonique",
                 .description = Description(2, 16, stereo),
                 .valide = true,
                 .champs = {{Champ::TailleFic, "84"},
                            {Champ::Format, "PCM"},
                            {Champ::NbCanaux, "stéréo"},
                            {Champ::FrEch, "44100"},
                            {Champ::Dyn, "16 bits"},
                            {Champ::NbEch, "10"},
                            {Champ::Duree, "    0.00 sec"}},
                 .dernierPanneau1 = termine,
                 .nbPoints = 10,
                 .canal1 = stereo1,
                 .canal2 = stereo2,
                 .crete = creteStereo});

    // Five frames at 2 Hz span four intervals: (5 − 1) / 2 = 2.00 s. Samples are given signed,
    // whereas 8-bit WAVE stores them unsigned with an offset of 128: −128 is byte 0 and 127 is
    // byte 255.
    t.push_back({.nom = "mono 8 bits",
                 .description = Description(1, 8, {-128, 0, 127, -5, 3}, 2),
                 .valide = true,
                 .champs = {{Champ::TailleFic, "49"},
                            {Champ::NbCanaux, "mono"},
                            {Champ::FrEch, "2"},
                            {Champ::Dyn, "8 bits"},
                            {Champ::NbEch, "5"},
                            {Champ::Duree, "    2.00 sec"}},
                 .dernierPanneau1 = termine,
                 .nbPoints = 5,
                 .canal1 = {-128, 0, 127, -5, 3},
                 .crete = 127});

    DescriptionWave format18 = Description(2, 16, stereo);
    // Two more format bytes move the first sample from offset 44 to 46, so a reader relying on a
    // fixed header size would fail here.
    format18.tailleFormat = 18;
    t.push_back({.nom = "section format de 18 octets",
                 .description = format18,
                 .valide = true,
                 .champs = {{Champ::NbEch, "10"}},
                 .dernierPanneau1 = termine,
                 .nbPoints = 10,
                 .canal1 = stereo1,
                 .canal2 = stereo2,
                 .crete = creteStereo});

    DescriptionWave list = Description(1, 16, mono);
    // The explicit length keeps the final zero byte: 8 + 16 + 1 = 25. Without it the array would
    // stop at 24 bytes, and the section would no longer have an odd length.
    list.sections.push_back({"LIST", QByteArray("INFOISFTfabrique d'essai\0", 25)});
    t.push_back({.nom = "LIST avant data",
                 .description = list,
                 .valide = true,
                 .champs = {{Champ::NbEch, "10"}},
                 .dernierPanneau1 = termine,
                 .nbPoints = 10,
                 .canal1 = mono,
                 .crete = creteMono});

    DescriptionWave inconnu = Description(1, 16, mono);
    // An unknown code lowers the validity flag and opens a box, but does not stop the reading:
    // count, samples and peak are still expected.
    inconnu.codeFormat = 65534;
    t.push_back({.nom = "format 65534",
                 .description = inconnu,
                 .valide = false,
                 .champs = {{Champ::Format, "Format inconnu"}},
                 .dernierPanneau1 = enCours,
                 .boites = {NonPcm},
                 .nbPoints = 10,
                 .canal1 = mono,
                 .crete = creteMono});

    const std::vector<int32_t> trois = SignalTest(4, 3);
    // The count is right, 24 bytes / 6 = 4 frames, but the samples are then taken one per frame as
    // if mono. Channel 1 therefore receives the first four interleaved values: the three of frame
    // 0 and the first of frame 1. The peak covers only those four.
    t.push_back({.nom = "trois canaux",
                 .description = Description(3, 16, trois),
                 .valide = false,
                 .champs = {{Champ::NbCanaux, "Erreur"}, {Champ::NbEch, "4"}},
                 .dernierPanneau1 = enCours,
                 .boites = {TroisCanaux},
                 .nbPoints = 4,
                 .canal1 = {trois[0], trois[1], trois[2], trois[3]},
                 .crete = std::max({trois[0], trois[1], trois[2], trois[3], 0})});

    // The first frame holds both ends of the 24-bit range, 0x7FFFFF and 0x800000. A missing sign
    // extension would turn the second into +8388608.
    t.push_back({.nom = "24 bits",
                 .description = Description(2, 24, {8388607, -8388608, 1, -1, -300000, 300000}),
                 .valide = true,
                 .champs = {{Champ::Dyn, "24 bits"}, {Champ::NbEch, "3"}},
                 .dernierPanneau1 = termine,
                 .nbPoints = 3,
                 .canal1 = {8388607, 1, -300000},
                 .canal2 = {-8388608, -1, 300000},
                 .crete = 8388607});

    // Both ends of int32_t must come through exactly; a detour through float would round INT32_MAX
    // up to 2^31, which no longer fits.
    t.push_back({.nom = "32 bits",
                 .description = Description(1, 32, {INT32_MAX, INT32_MIN, -7}),
                 .valide = true,
                 .champs = {{Champ::Dyn, "32 bits"}, {Champ::NbEch, "3"}},
                 .dernierPanneau1 = termine,
                 .nbPoints = 3,
                 .canal1 = {INT32_MAX, INT32_MIN, -7},
                 .crete = INT32_MAX});

    // 12 bits annoncés dans des trames d'un octet : pas de conteneur qui les tienne.
    DescriptionWave douze = Description(1, 16, mono);
    douze.bits = 12;
    // The ten 16-bit samples occupy 20 bytes, so one-byte frames give a count of 20. That count
    // stays displayed although no sample is loaded, and the peak is set to 0 instead of keeping
    // Sentinelle.
    douze.alignBloc = 1;
    t.push_back(
        {.nom = "12 bits dans un octet refusé",
         .description = douze,
         .valide = false,
         .champs = {{Champ::Dyn, "12 bits"}, {Champ::NbEch, "20"}},
         .dernierPanneau1 = enCours,
         .boites = {QStringLiteral("avertissement|Erreur de format : 12 bits par échantillon non "
                                   "pris en charge !")},
         .nbPoints = 20,
         .crete = 0});

    // Coupé dans les octets par seconde : la fréquence a été lue, rien après.
    DescriptionWave coupe = Description(2, 16, stereo);
    // The byte rate occupies offsets 28 to 31, so 30 leaves half of it. Dyn keeps its earlier
    // text, and panel 1 stays on the sample rate because the next step has not announced itself
    // yet.
    coupe.tronquerA = 30;
    t.push_back({.nom = "en-tête coupé",
                 .description = coupe,
                 .valide = true,
                 .champs = {{Champ::Format, "PCM"},
                            {Champ::NbCanaux, "stéréo"},
                            {Champ::FrEch, "44100"},
                            {Champ::Dyn, "ancien"}},
                 .dernierPanneau1 = QStringLiteral("44100 Hz"),
                 .nbPoints = 0,
                 .crete = Sentinelle,
                 .erreur = FinFichier});

    // Dix trames annoncées, cinq présentes ; la taille RIFF couvre les dix.
    DescriptionWave court = Description(1, 16, {5, -6, 7, -8, 9});
    court.longueurData = 20;
    // The file size is taken as RIFF size + 8, here 64, and 64 − 44 = 20 covers the announced
    // length, so no box opens. The lack of bytes shows up only after the fifth frame: those five
    // samples stay in place, but the peak is never stored.
    court.tailleRiff = 36 + 20;
    t.push_back({.nom = "data plus court que sa longueur",
                 .description = court,
                 .valide = true,
                 .champs = {{Champ::NbEch, "10"}},
                 .dernierPanneau1 = enCours,
                 .nbPoints = 10,
                 .canal1 = {5, -6, 7, -8, 9},
                 .crete = Sentinelle,
                 .erreur = FinFichier});

    DescriptionWave sansData = Description(1, 16, mono);
    sansData.avecData = false;
    sansData.octetsSupplementaires = QByteArray();
    // The seven bytes end in three of the four letters of the wanted tag, right at the end of the
    // file, so a partial match must not count. The reading reports the absence first, then fails
    // when it goes on and finds no more bytes.
    sansData.sections.push_back({"LIST", QByteArray("INFOdat")});
    t.push_back({.nom = "pas de data",
                 .description = sansData,
                 .valide = false,
                 .champs = {{Champ::NbEch, "ancien"}},
                 .dernierPanneau1 = enCours,
                 .boites = {DataAbsent},
                 .nbPoints = 0,
                 .crete = Sentinelle,
                 .erreur = FinFichier});

    DescriptionWave trop = Description(2, 16, stereo);
    trop.tailleRiff = 36 + 40 - 2; // TailleFichier − 44 = 38 < 40
    // The inconsistent length is reported but not reduced: all ten frames are present and are
    // still loaded.
    t.push_back({.nom = "longueur > taille − 44",
                 .description = trop,
                 .valide = false,
                 .champs = {{Champ::NbEch, "10"}},
                 .dernierPanneau1 = enCours,
                 .boites = {LongueurErronee},
                 .nbPoints = 10,
                 .canal1 = stereo1,
                 .canal2 = stereo2,
                 .crete = creteStereo});

    DescriptionWave negative = Description(2, 16, stereo);
    // With 4-byte frames, −8 / 4 = −2. The negative count is kept and displayed as it is, and no
    // sample is read.
    negative.longueurData = -8;
    t.push_back({.nom = "longueur négative",
                 .description = negative,
                 .valide = false,
                 .champs = {{Champ::NbEch, "-2"}},
                 .dernierPanneau1 = enCours,
                 .boites = {Vide},
                 .nbPoints = -2,
                 .crete = 0});

    t.push_back({.nom = "data vide",
                 .description = Description(2, 16, {}),
                 .valide = false,
                 .champs = {{Champ::NbEch, "0"}},
                 .dernierPanneau1 = enCours,
                 .boites = {Vide},
                 .nbPoints = 0,
                 .crete = 0});

    DescriptionWave alignNul = Description(1, 16, mono);
    // The frame count divides by this value, so zero has to be caught first; the count is then 0.
    // Only the alignment box is expected, not the one for empty data as well.
    alignNul.alignBloc = 0;
    t.push_back(
        {.nom = "alignement de bloc nul",
         .description = alignNul,
         .valide = false,
         .champs = {{Champ::NbEch, "0"}},
         .dernierPanneau1 = enCours,
         .boites = {QStringLiteral("avertissement|Erreur de format : alignement de bloc nul !")},
         .nbPoints = 0,
         .crete = 0});

    DescriptionWave freqNulle = Description(1, 16, mono, 0);
    // Fields are given by position here, so their order must follow the declaration of CasFichier;
    // the two empty braces are canal2 and erreur. A duration of 9 / 0 would be infinite, hence the
    // expected 0.00, while the samples are loaded as usual.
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

    t.push_back({.nom = "silencieux",
                 .description = Description(2, 16, std::vector<int32_t>(20, 0)),
                 .valide = true,
                 .dernierPanneau1 = termine,
                 .nbPoints = 10,
                 .canal1 = std::vector<int32_t>(10, 0),
                 .canal2 = std::vector<int32_t>(10, 0),
                 .crete = 0});

    // The peak is not an absolute value: −128 does not count as 128, and with no positive sample
    // the result stays at its floor of 0.
    t.push_back({.nom = "seulement négatif",
                 .description = Description(2, 8, {-1, -128, -3, -4}),
                 .valide = true,
                 .dernierPanneau1 = termine,
                 .nbPoints = 2,
                 .canal1 = {-1, -3},
                 .canal2 = {-128, -4},
                 .crete = 0});

    // Une balise qui ne dit pas ce qu'est le fichier : le message général.
    DescriptionWave rifx = Description(2, 16, stereo);
    // The file size is still displayed after the wrong tag, but the reading ends before the
    // channel count, whose earlier text remains.
    rifx.balRiff = "RIFZ";
    t.push_back(
        {.nom = "pas RIFF",
         .description = rifx,
         .valide = false,
         .champs = {{Champ::TailleFic, "84"},
                    {Champ::Format, "Non WAVE canonique"},
                    {Champ::NbCanaux, "ancien"}},
         .dernierPanneau1 = QStringLiteral("Ce fichier ne peut pas être traité par ce programme!"),
         .boites = {Canonique},
         .nbPoints = 0,
         .crete = Sentinelle});

    DescriptionWave fmtMinuscule = Description(2, 16, stereo);
    // Tags are compared with case: this one differs from the valid tag only by its capitals and is
    // refused just like a foreign one.
    fmtMinuscule.balFormat = "FMT ";
    t.push_back(
        {.nom = "balise format en capitales",
         .description = fmtMinuscule,
         .valide = false,
         .champs = {{Champ::Format, "Non WAVE canonique"}},
         .dernierPanneau1 = QStringLiteral("Ce fichier ne peut pas être traité par ce programme!"),
         .boites = {Canonique},
         .nbPoints = 0,
         .crete = Sentinelle});
    return t;
}

// Chaque fichier de la table est une entrée CTest à part, nommée d'après lui.
class TableDesFichiersLus : public testing::TestWithParam<CasFichier> {};

TEST_P(TableDesFichiersLus, LectureEtChamps) {
    VerifierCas(GetParam());
}

INSTANTIATE_TEST_SUITE_P(LireWave, TableDesFichiersLus, testing::ValuesIn(TableDesFichiers()),
                         [](const testing::TestParamInfo<CasFichier>& info) {
                             // gtest accepts only letters, digits and underscores in these names
                             // and rejects duplicates, whereas nom contains spaces, accents and
                             // signs. Two rows must therefore still differ after the conversion.
                             return NomDeCas(info.param.nom);
                         });

} // namespace
