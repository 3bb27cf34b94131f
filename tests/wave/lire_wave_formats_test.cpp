// Les autres fichiers WAVE que l'on rencontre : PCM de 12 ou 20 bits dans leur conteneur,
// flottant IEEE de 32 et 64 bits, en-têtes écrits en flux ; et les messages des fichiers que le
// programme ne lit pas.
#include "wave/cas_fichier.h"

#include "support/lot_test.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace essais_lecture;

// Status text expected after a full read; EnCours is the one left in place when the read stops
// early.
const QString Termine = QStringLiteral("Chargement terminé sans erreur.");
const QString EnCours = QStringLiteral("en cours...");

// Writes the low byte first, as WAVE files store numbers: the value 1 gives 01 followed by seven
// zero bytes.
QByteArray Petit64(uint64_t v) {
    QByteArray o;
    for (int i = 0; i < 8; ++i) {
        o.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    return o;
}

QByteArray Flottants32(const std::vector<float>& valeurs) {
    QByteArray o;
    for (const float v : valeurs) {
        // Copies the bits of the float rather than its value, so -0.0, NaN and infinities reach
        // the file exactly as given.
        o.append(Petit32(std::bit_cast<uint32_t>(v)));
    }
    return o;
}

QByteArray Flottants64(const std::vector<double>& valeurs) {
    QByteArray o;
    for (const double v : valeurs) {
        o.append(Petit64(std::bit_cast<uint64_t>(v)));
    }
    return o;
}

// Fichier flottant (code 3, ou extensible au sous-format flottant) aux échantillons entrelacés
// donnés, déjà codés.
DescriptionWave Flottant(uint16_t canaux, uint16_t bits, const QByteArray& donnees,
                         bool extensible = false) {
    // In the extensible form the float code 3 goes into the sub-format and the main code is left
    // alone; otherwise codeFormat itself becomes 3.
    DescriptionWave d = extensible ? DescriptionWave::Extensible(canaux, bits, 48000, SousFormat(3))
                                   : DescriptionWave::Canonique(canaux, bits, 48000);
    if (!extensible) {
        d.codeFormat = 3;
    }
    // Bytes per frame: stereo 32-bit gives 2 * 32 / 8 = 8. With 0 bits this gives 0, which the
    // caller must replace.
    d.alignBloc = static_cast<uint16_t>(canaux * bits / 8);
    // The samples are already encoded, so they go in as raw bytes and echantillons, which holds
    // integers, stays unused.
    d.octetsSupplementaires = donnees;
    return d;
}

// Cas d'un signal lu sans faute ; canal1 et canal2 : les valeurs attendues dans l'état.
CasFichier Lu(std::string nom, const DescriptionWave& d, std::vector<int32_t> canal1,
              std::vector<int32_t> canal2, std::map<Champ, QString> champs) {
    // Counted on the first channel, because canal2 is empty for a mono file.
    const auto trames = static_cast<int32_t>(canal1.size());
    champs[Champ::NbEch] = QString::number(trames);
    // Computed before the return below, which moves both vectors away.
    const int32_t crete = std::max(Maximum(canal1), Maximum(canal2));
    return {std::move(nom),    d,     true,   std::move(champs),
            Termine,           {},    trames, std::move(canal1),
            std::move(canal2), crete, {}};
}

// PCM dont les bits ne font pas un nombre entier d'octets : rangés dans les bits de poids
// fort de leur conteneur, lus comme l'entier du conteneur.
std::vector<CasFichier> CasConteneurs() {
    std::vector<CasFichier> t;
    DescriptionWave douze = DescriptionWave::Canonique(2, 16, 8000);
    // The header announces 12 bits while the samples are encoded on 16: bits and bitsCodage must
    // be set apart for such a file.
    douze.bits = 12;
    douze.bitsCodage = 16;
    // The factor 16 shifts a 12-bit value by the 4 unused low bits: 2047 * 16 = 32752 and -2048 *
    // 16 = -32768. The state must keep these container values, not 2047 and -2048.
    douze.echantillons = {2047 * 16, -2048 * 16, 16, -16};
    t.push_back(Lu("12 bits dans 2 octets", douze, {32752, 16}, {-32768, -16},
                   {{Champ::Dyn, "12 bits"}, {Champ::Format, "PCM"}}));

    DescriptionWave vingt = DescriptionWave::Canonique(1, 24, 96000);
    vingt.bits = 20;
    vingt.bitsCodage = 24;
    // Again 4 unused bits, now 24 - 20: the largest value, 524287, becomes 8388592, and 3 becomes
    // 48.
    vingt.echantillons = {524287 * 16, -524288 * 16, 3 * 16};
    t.push_back(Lu("20 bits dans 3 octets", vingt, {8388592, -8388608, 48}, {},
                   {{Champ::Dyn, "20 bits"}, {Champ::FrEch, "96000"}}));

    // Starts from the previous case and widens the container to 4 bytes, so 32 - 20 = 12 low bits
    // are unused and the factor becomes 4096. The lowest value then lands exactly on INT32_MIN.
    DescriptionWave vingtQuatre = vingt;
    vingtQuatre.alignBloc = 4;
    vingtQuatre.bitsCodage = 32;
    vingtQuatre.echantillons = {524287 << 12, -524288 * 4096};
    t.push_back(Lu("20 bits dans 4 octets", vingtQuatre, {524287 << 12, INT32_MIN}, {},
                   {{Champ::Dyn, "20 bits"}}));

    DescriptionWave extensible = DescriptionWave::Extensible(1, 12, 8000, SousFormat(1));
    // Set by hand to a whole container of 2 bytes, since 12 bits do not fill whole bytes.
    extensible.alignBloc = 2;
    extensible.bitsCodage = 16;
    extensible.echantillons = {-16, 32};
    t.push_back(Lu("extensible de 12 bits", extensible, {-16, 32}, {},
                   {{Champ::Dyn, "12 bits"}, {Champ::Format, "PCM"}}));
    return t;
}

std::vector<CasFichier> CasFlottants() {
    std::vector<CasFichier> t;
    // La moitié de 2^−23 : une moitié d'entier, arrondie vers le haut comme par sox.
    const float demiPas = 1.0F / 16777216.0F;
    // A kept value is the float times 2^23, with halves rounded upward: 0.5 gives 1, 1.5 gives 2,
    // -0.5 gives 0 and -1.5 gives -1. Values over full scale are not clipped, so 2.5 gives
    // 20971520. The input is interleaved, and the odd positions form the second list.
    t.push_back(Lu("flottant 32 bits stéréo",
                   Flottant(2, 32,
                            Flottants32({1.0F, -1.0F, 0.5F, -0.25F, demiPas, 3 * demiPas, -demiPas,
                                         -3 * demiPas, -0.0F, 2.5F})),
                   {8388608, 4194304, 1, 0, 0}, {-8388608, -2097152, 2, -1, 20971520},
                   {{Champ::Format, "Flottant IEEE"},
                    {Champ::Dyn, "32 bits flottants"},
                    {Champ::NbCanaux, "stéréo"}}));
    // 0.1 * 2^23 is 838860.8, kept as 838861, and -1/3 gives -2796203. The last two come close to
    // the limits of 32 bits: -256 is exactly INT32_MIN, and 255.99999 stays 83 below INT32_MAX.
    t.push_back(Lu("flottant 64 bits mono",
                   Flottant(1, 64, Flottants64({0.1, -1.0 / 3, 255.99999, -256.0})),
                   {838861, -2796203, 2147483564, INT32_MIN}, {},
                   {{Champ::Format, "Flottant IEEE"}, {Champ::Dyn, "64 bits flottants"}}));
    // The format and depth texts must be the same as with code 3, although the float code is found
    // in the sub-format here.
    t.push_back(Lu("extensible flottant 64 bits", Flottant(1, 64, Flottants64({0.75, -0.75}), true),
                   {6291456, -6291456}, {},
                   {{Champ::Format, "Flottant IEEE"}, {Champ::Dyn, "64 bits flottants"}}));

    // Un échantillon que l'état ne peut pas garder arrête la lecture à sa trame.
    const auto arrete = [&t](std::string nom, const QByteArray& donnees, uint16_t bits,
                             const QString& boite, std::vector<int32_t> lus) {
        // The expected peak covers only the samples kept before the stop, and is taken before lus
        // is moved.
        const int32_t crete = Maximum(lus);
        // The frame count comes from the header, so 4 is still displayed and stored when the read
        // stops earlier. The status text stays at "en cours..." and the message is a box, not an
        // exception.
        t.push_back({std::move(nom),
                     Flottant(1, bits, donnees),
                     false,
                     {{Champ::NbEch, "4"}},
                     EnCours,
                     {"avertissement|" + boite},
                     4,
                     std::move(lus),
                     {},
                     crete,
                     {}});
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Frames are numbered from 1: the NaN is third, so the two samples before it are kept and the
    // valid 1.0 after it is not read.
    arrete("NaN à la trame 3", Flottants32({0.5F, 0.25F, nan, 1.0F}), 32,
           "Erreur de format : échantillon flottant infini ou non numérique (NaN) à la trame 3 !",
           {4194304, 2097152});
    arrete("infini à la trame 1",
           Flottants64({-std::numeric_limits<double>::infinity(), 0.0, 0.0, 0.0}), 64,
           "Erreur de format : échantillon flottant infini ou non numérique (NaN) à la trame 1 !",
           {});
    // The limits are not symmetrical: -256 * 2^23 is INT32_MIN and is kept, whereas 256 * 2^23 is
    // 2^31, one more than INT32_MAX, and stops the read at frame 2.
    arrete("256 fois la pleine échelle à la trame 2", Flottants32({-256.0F, 256.0F, 0.0F, 0.0F}),
           32,
           "Échantillon flottant de plus de 256 fois la pleine échelle à la trame 2 : ce programme "
           "ne peut pas le garder. Pour ramener le signal à la pleine échelle : sox entree.wav "
           "sortie.wav gain -n",
           {INT32_MIN});
    return t;
}

// Profondeurs que le programme ne lit pas : aucun échantillon lu, un message qui dit ce qu'est
// le fichier, « Erreur de format » seulement pour un en-tête abîmé.
std::vector<CasFichier> CasProfondeursRefusees() {
    std::vector<CasFichier> t;
    const auto refuse = [&t](std::string nom, const DescriptionWave& d, const QString& dyn,
                             const QString& boite) {
        // The frame count is still worked out from the header: 8 bytes in blocks of 2 give 4
        // frames. alignBloc is optional and also the divisor, so each description given here must
        // have it set and not zero.
        t.push_back({std::move(nom),
                     d,
                     false,
                     {{Champ::Dyn, dyn}},
                     EnCours,
                     {"avertissement|" + boite},
                     static_cast<int32_t>(d.octetsSupplementaires.size() / *d.alignBloc),
                     {},
                     {},
                     0,
                     {}});
    };
    refuse("flottant de 16 bits", Flottant(1, 16, QByteArray(8, '\0')), "16 bits flottants",
           "Ce fichier WAVE est en flottant IEEE de 16 bits par échantillon, que ce programme ne "
           "lit pas : il lit le flottant de 32 et 64 bits et le PCM entier jusqu'à 32 bits. Pour "
           "le convertir en PCM 24 bits : sox entree.wav -b 24 sortie.wav");
    DescriptionWave zero = Flottant(1, 0, QByteArray(8, '\0'));
    // Flottant computed 0 from the 0 bits; 4 avoids a division by zero in refuse and gives 2
    // frames.
    zero.alignBloc = 4;
    refuse("flottant de 0 bit", zero, "0 bits flottants",
           "Erreur de format : 0 bits par échantillon non pris en charge !");
    // Flottant serves here only to lay down raw bytes and a block of 8; putting the code back to 1
    // makes the file integer PCM.
    DescriptionWave pcm64 = Flottant(1, 64, QByteArray(16, '\0'));
    pcm64.codeFormat = 1;
    refuse("PCM de 64 bits", pcm64, "64 bits",
           "Ce fichier WAVE est en PCM de 64 bits par échantillon, que ce programme ne lit pas : "
           "il lit le PCM entier jusqu'à 32 bits et le flottant de 32 et 64 bits. Pour le "
           "convertir en PCM 24 bits : sox entree.wav -b 24 sortie.wav");
    // 20 bits dans des trames stéréo de 5 octets : pas un nombre entier d'octets par canal.
    DescriptionWave vingt = Flottant(2, 16, QByteArray(10, '\0'));
    vingt.codeFormat = 1;
    // The values passed to Flottant are replaced afterwards: 5 bytes for two channels would be 2.5
    // bytes each, which no container can have, and 10 bytes give 2 frames.
    vingt.bits = 20;
    vingt.alignBloc = 5;
    refuse("20 bits dans des trames de 5 octets", vingt, "20 bits",
           "Erreur de format : 20 bits par échantillon non pris en charge !");
    return t;
}

TEST(LireWave, ConteneursFlottantsEtProfondeursRefusees) {
    for (const auto& table : {CasConteneurs(), CasFlottants(), CasProfondeursRefusees()}) {
        for (const CasFichier& c : table) {
            VerifierCas(c);
        }
    }
}

// La pleine échelle des valeurs gardées, dont se servent l'écoute et le sonagramme : celle du
// conteneur, pas celle des bits annoncés ; celle du 24 bits pour un flottant.
TEST(LireWave, PleineEchelleDesValeursGardees) {
    // Both vectors need a name because the table below keeps references to their elements; it also
    // picks cases by index, so a case inserted at the front of a list would shift the expected
    // depths.
    const std::vector<CasFichier> conteneurs = CasConteneurs();
    const std::vector<CasFichier> flottants = CasFlottants();
    const struct {
        const CasFichier& cas;
        int32_t bitsEch;
        int32_t bitsEchelle;
    } attendus[] = {
        {conteneurs[0], 12, 16}, {conteneurs[1], 20, 24}, {conteneurs[2], 20, 32},
        {flottants[0], 32, 24},  {flottants[1], 64, 24},
    };
    // BitsEch keeps the depth announced by the header, and BitsEchelle the scale of the stored
    // integers: 20 bits in 4 bytes gives 20 and 32, a 64-bit float gives 64 and 24.
    for (const auto& a : attendus) {
        SCOPED_TRACE(a.cas.nom);
        Lecture l(a.cas.description);
        EXPECT_EQ(l.etat->BitsEch, a.bitsEch);
        EXPECT_EQ(l.etat->BitsEchelle, a.bitsEchelle);
    }
    // Plain PCM has the same depth for both. No samples are given here, so the scale has to come
    // from the header alone.
    for (const uint16_t bits : {8, 16, 24, 32}) {
        Lecture l(DescriptionWave::Canonique(1, bits, 8000));
        EXPECT_EQ(l.etat->BitsEchelle, bits);
    }
}

// Un codage compressé ne donne qu'une boîte : ce qu'il est et comment le convertir.
TEST(LireWave, CodageCompresseUneSeuleBoite) {
    DescriptionWave ima = DescriptionWave::Canonique(1, 4, 8000);
    ima.codeFormat = 17;
    ima.alignBloc = 256;
    // Two blocks of 256 bytes, so the file is refused for its code and not for lack of data.
    ima.octetsSupplementaires = QByteArray(512, '\x11');
    Lecture l(ima);
    EXPECT_EQ(l.fenetre.texteChamp(Champ::Format), QStringLiteral("IMA ADPCM"));
    EXPECT_EQ(l.fenetre.texteChamp(Champ::Dyn), QStringLiteral("4 bits"));
    // Comparing the whole list also proves that no second box follows the first.
    EXPECT_EQ(l.fenetre.boites(),
              QStringList{QStringLiteral(
                  "avertissement|Ce fichier WAVE est codé en IMA ADPCM (code de format 17), que "
                  "ce programme ne lit pas. Il lit le PCM entier et le flottant IEEE. Pour le "
                  "convertir en PCM 16 bits : sox entree.wav -b 16 sortie.wav")});
    EXPECT_FALSE(l.etat->SignalValide);
    // Samples start at index 1, so the marker left there shows that nothing was decoded.
    EXPECT_EQ(l.etat->Canal1[1], Sentinelle);
}

// Les mêmes échantillons dans un fichier de 20 bits, de 24 bits et en flottant de 32 bits
// donnent le même CSV.
TEST(LireWave, VingtBitsVingtQuatreBitsEtFlottantMemeCsv) {
    std::vector<int32_t> valeurs;
    std::vector<float> flottants;
    for (int j = 0; j < 64; ++j) {
        // Dividing and multiplying by 16 clears the 4 low bits that a 20-bit file cannot hold: for
        // j = 2, 4927249 becomes 4927248. Without this step the three files would not carry the
        // same signal.
        const int32_t v = static_cast<int32_t>(std::lround(5.0e6 * std::sin(j * 0.7))) / 16 * 16;
        valeurs.push_back(v);
        // Exact, because the values stay under 2^23 and a float holds 24 significant bits; reading
        // multiplies by 2^23 and finds v again.
        flottants.push_back(static_cast<float>(v) / 8388608.0F);
    }
    DescriptionWave vingtQuatre = DescriptionWave::Canonique(1, 24, 48000);
    vingtQuatre.echantillons = valeurs;
    // The copy keeps the same samples and the same 3-byte container, so only the announced depth
    // differs.
    DescriptionWave vingt = vingtQuatre;
    vingt.bits = 20;
    vingt.bitsCodage = 24;
    vingt.alignBloc = 3;
    DossierWave dossier;
    // Writes the file, runs the batch export on it and returns the CSV bytes, or an empty array if
    // the CSV cannot be opened.
    const auto csv = [&dossier](const QString& nom, const DescriptionWave& d) {
        const QString sortie = dossier.chemin(nom + QStringLiteral(".csv"));
        const Lot lot =
            ExecuterLotTest({QStringLiteral("--csv"), sortie,
                             dossier.ecrire(nom + QStringLiteral(".wav"), OctetsWave(d))});
        EXPECT_EQ(lot.code, LotReussi) << lot.messages.join('\n').toStdString();
        QFile f(sortie);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray reference = csv(QStringLiteral("s24"), vingtQuatre);
    // Needed before the comparisons: empty results would equal one another and prove nothing.
    ASSERT_FALSE(reference.isEmpty());
    EXPECT_EQ(csv(QStringLiteral("s20"), vingt), reference);
    EXPECT_EQ(csv(QStringLiteral("f32"), Flottant(1, 32, Flottants32(flottants))), reference);
}

// Tailles laissées par une écriture en flux : les données vont jusqu'à la fin du fichier, dont
// les trames entières sont lues (ici 5 trames stéréo 16 bits, puis 2 octets d'une trame
// coupée), sans boîte ; la barre d'état le dit en dernier.
TEST(LireWave, EnTetesEcritsEnFlux) {
    struct Cas {
        const char* nom;
        uint32_t riff;
        uint32_t data;
    };
    const Cas cas[] = {
        {"RIFF et data nuls", 0, 0},
        {"RIFF et data à 0xFFFFFFFF", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"sox, espeak-ng", 0x7FFFF024u, 0x7FFFF000u},
        {"arecord", 0x7FFFFFFFu, 0x7FFFFFFFu},
        {"vraie taille RIFF, data à 0xFFFFFFFF", 60, 0xFFFFFFFFu},
        {"RIFF à 0xFFFFFFFF, data à 0x7FFFF000", 0xFFFFFFFFu, 0x7FFFF000u},
    };
    // 5 frames of 2 channels on 16 bits make 20 bytes.
    const std::vector<int32_t> signal = SignalTest(5, 2);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DescriptionWave d = DescriptionWave::Canonique(2, 16, 22050);
        d.echantillons = signal;
        d.octetsSupplementaires = QByteArray("\x01\x02", 2);
        // The cast keeps the bit pattern: 0xFFFFFFFF is passed as -1 and written back as the same
        // four bytes.
        d.tailleRiff = static_cast<int32_t>(c.riff);
        d.longueurData = static_cast<int32_t>(c.data);
        // The displayed file size is the RIFF field plus 8, in 32-bit arithmetic that wraps:
        // 0xFFFFFFFF gives 7, and 0x7FFFFFFF gives a negative number.
        VerifierCas(Lu(c.nom, d, Canal(signal, 2, 0, 5), Canal(signal, 2, 1, 5),
                       {{Champ::TailleFic, QString::number(static_cast<int32_t>(c.riff + 8))}}));

        ProgrammeTest p;
        DossierWave dossier;
        // The path must be chosen before the menu entry is triggered, since opening asks the
        // dialogue for it. This second read goes through the real window, whose status bar is
        // checked below.
        p.dialogues.choisirFichier(dossier.ecrire(QStringLiteral("flux.wav"), OctetsWave(d)));
        p.menu(QStringLiteral("Ouvrir1"));
        EXPECT_TRUE(p.etat().SignalValide);
        // The 20 bytes of whole frames plus the 2 left over: the length found in the file replaces
        // the announced one.
        EXPECT_EQ(p.etat().LongData, 22);
        EXPECT_TRUE(p.dialogues.avertissements().isEmpty());
        EXPECT_EQ(p.fenetre().barreEtat().textePanneau(1),
                  QStringLiteral("Longueur inconnue (écriture en flux) : 5 échantillons lus"));
    }
}

// Les autres tailles fausses gardent leurs messages ; une vraie longueur data reste vraie
// quand seule la taille RIFF vient d'une écriture en flux.
TEST(LireWave, TaillesFaussesQuiNeViennentPasDUnFlux) {
    const std::vector<int32_t> signal = SignalTest(5, 2);
    DescriptionWave vide = DescriptionWave::Canonique(2, 16, 22050);
    vide.echantillons = signal;
    // Only the data length is false here. With a true RIFF size, a zero means an empty signal,
    // unlike the case above where both sizes are zero.
    vide.longueurData = 0;
    CasFichier dataNulle{"data nulle, vraie taille RIFF",
                         vide,
                         false,
                         {{Champ::NbEch, "0"}},
                         EnCours,
                         {Vide},
                         0,
                         {},
                         {},
                         0,
                         {}};

    DescriptionWave longue = vide;
    // -1 is written as 0xFFFFFFFF. The RIFF size then looks like a stream's, but 1000 is not one
    // of the data lengths that mean "unknown".
    longue.tailleRiff = -1;
    longue.longueurData = 1000;
    // 1000 bytes in frames of 4 announce 250 frames. The 5 that exist are read and kept, then the
    // end of the file raises the error; the peak keeps its marker because the read did not finish.
    CasFichier dataLongue{"RIFF à 0xFFFFFFFF, data plus longue que le fichier",
                          longue,
                          false,
                          {{Champ::NbEch, "250"}},
                          EnCours,
                          {LongueurErronee},
                          250,
                          Canal(signal, 2, 0, 5),
                          Canal(signal, 2, 1, 5),
                          Sentinelle,
                          FinFichier};

    // Une section LIST suit les données : elle n'est pas lue comme des échantillons.
    DescriptionWave suivie = vide;
    suivie.tailleRiff = -1;
    // The true length, 5 frames of 4 bytes. If the data were taken up to the end of the file, the
    // 12 bytes of LIST would add 3 false frames.
    suivie.longueurData = 20;
    suivie.octetsSupplementaires = QByteArray("LIST\x04\0\0\0INFO", 12);
    CasFichier vraieLongueur = Lu("RIFF à 0xFFFFFFFF, vraie longueur data, LIST après", suivie,
                                  Canal(signal, 2, 0, 5), Canal(signal, 2, 1, 5), {});
    // The braces copy the cases, so each check works on its own copy.
    for (const CasFichier& c : {dataNulle, dataLongue, vraieLongueur}) {
        VerifierCas(c);
    }
}

// Le même signal flottant, lu tel quel et converti en 24 bits par sox : mêmes échantillons à
// chaque trame (pleine échelle exclue, que sox écrête), donc même CSV. Valeurs de toutes
// grandeurs, moitiés justes et valeurs sous 2^−8 comprises (les deux arrondis de sox).
TEST(LireWave, FlottantCommeSoxEnVingtQuatreBits) {
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    if (sox.isEmpty()) {
        GTEST_SKIP() << "sox absent (outils/installer-paquets.sh l'installe)";
    }
    // A fixed seed gives the same samples at each run, so a difference with sox can be reproduced.
    uint64_t graine = 12345;
    const auto hasard = [&graine] {
        graine = graine * 6364136223846793005u + 1442695040888963407u;
        // Keeps the high bits, because the low bits of such a generator repeat with short periods.
        return static_cast<uint32_t>(graine >> 33);
    };
    std::vector<float> f32;
    std::vector<double> f64;
    for (int i = 0; i < 2 * 5000; ++i) {
        // A multiple of 2^-24 below 1, so full scale is never reached and a float can hold the
        // value exactly. The power of two applied next goes down to 2^-29, which spreads the
        // signal over many magnitudes.
        const double mantisse = static_cast<double>(hasard() % 16777216) / 16777216.0;
        const double v =
            (hasard() % 2 ? -1 : 1) * std::ldexp(mantisse, -static_cast<int>(hasard() % 30));
        f32.push_back(static_cast<float>(v));
        // One value in seven is rounded to a multiple of 2^-24, half a step of the 24-bit scale,
        // so that exact halves occur often and not by luck.
        f64.push_back(i % 7 == 0 ? std::ldexp(std::round(std::ldexp(v, 24)), -24) : v);
    }
    DossierWave dossier;
    // The 64-bit file uses the extensible header and the 32-bit one the plain code 3, so both ways
    // of announcing floats are compared with sox.
    for (const auto& [nom, octets] :
         {std::pair{QStringLiteral("f32"), OctetsWave(Flottant(2, 32, Flottants32(f32)))},
          std::pair{QStringLiteral("f64"), OctetsWave(Flottant(2, 64, Flottants64(f64), true))}}) {
        SCOPED_TRACE(nom.toStdString());
        const QString flottant = dossier.ecrire(nom + QStringLiteral(".wav"), octets);
        const QString entier = dossier.chemin(nom + QStringLiteral("-24.wav"));
        QProcess conversion;
        conversion.start(sox, {flottant, QStringLiteral("-b"), QStringLiteral("24"), entier});
        // Bounds the wait to 30 seconds; exitCode has a meaning only once the process has
        // finished.
        ASSERT_TRUE(conversion.waitForFinished(30000));
        ASSERT_EQ(conversion.exitCode(), 0) << conversion.readAllStandardError().toStdString();

        Lecture l(flottant);
        Lecture reference(entier);
        // Both reads must succeed with 5000 frames each before the loop, or equal markers could
        // pass for equal samples.
        ASSERT_TRUE(l.etat->SignalValide && reference.etat->SignalValide);
        ASSERT_EQ(l.etat->NbPoints, 5000);
        ASSERT_EQ(reference.etat->NbPoints, 5000);
        int ecarts = 0;
        // Frames are stored from index 1. Differences are counted and not asserted one by one,
        // which gives one failure instead of up to 10000.
        for (int j = 1; j <= 5000; ++j) {
            ecarts += l.etat->Canal1[j] != reference.etat->Canal1[j];
            ecarts += l.etat->Canal2[j] != reference.etat->Canal2[j];
        }
        EXPECT_EQ(ecarts, 0);

        // Returns an empty array if the CSV cannot be opened, hence the check on attendu before
        // the comparison.
        const auto csv = [&dossier](const QString& wav, const QString& sortie) {
            const Lot lot = ExecuterLotTest({QStringLiteral("--csv"), dossier.chemin(sortie), wav});
            EXPECT_EQ(lot.code, LotReussi) << lot.messages.join('\n').toStdString();
            QFile f(dossier.chemin(sortie));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray attendu = csv(entier, nom + QStringLiteral("-24.csv"));
        ASSERT_FALSE(attendu.isEmpty());
        EXPECT_EQ(csv(flottant, nom + QStringLiteral(".csv")), attendu);
    }
}

// Un fichier d'un autre type, reconnu à ses premiers octets : la boîte le nomme et donne la
// commande qui le convertit ; rien n'est lu au-delà de l'en-tête.
TEST(LireWave, FichiersQuiNeSontPasDesWave) {
    const QString ffmpeg = QStringLiteral("ffmpeg -i entree.wav -c:a pcm_s16le sortie.wav");
    // The two-argument form of arg replaces both places in one pass, so a percent sign inside the
    // first text could not be taken for a place to fill.
    const auto autre = [](const char* nature, const QString& conversion) {
        return QStringLiteral("Ce fichier n'est pas un WAVE mais un %1. Pour le convertir : %2")
            .arg(QString::fromUtf8(nature), conversion);
    };
    // The byte arrays give their length because they contain zeros, at which a plain C string
    // would end. The FORM literals are split after \xD0, since the A of AIFF would otherwise be
    // read as one more hexadecimal digit.
    const struct {
        QByteArray debut;
        QString boite; // vide : le message général
    } cas[] = {
        {QByteArray("RIFX\0\0\0\x24WAVEfmt ", 16),
         "Ce fichier est un WAVE gros-boutiste (RIFX), que ce programme ne lit pas. Pour le "
         "convertir : sox entree.wav -b 16 sortie.wav"},
        {QByteArray("RF64\xFF\xFF\xFF\xFFWAVEds64", 16),
         "Ce fichier est un WAVE RF64, fait pour dépasser 4 Gio, que ce programme ne lit pas. "
         "Pour le convertir : " +
             ffmpeg},
        {QByteArray("BW64\xFF\xFF\xFF\xFFWAVEds64", 16),
         "Ce fichier est un WAVE RF64, fait pour dépasser 4 Gio, que ce programme ne lit pas. "
         "Pour le convertir : " +
             ffmpeg},
        {QByteArray("riff\x2E\x91\xCF\x11\xA5\xD6\x28\xDB", 12), autre("Wave64 (W64)", ffmpeg)},
        {QByteArray("FORM\0\0\x25\xD0"
                    "AIFFCOMM",
                    16),
         autre("AIFF", QStringLiteral("sox -t aiff entree.wav -b 16 sortie.wav"))},
        {QByteArray("FORM\0\0\x25\xD0"
                    "AIFCFVER",
                    16),
         autre("AIFF", QStringLiteral("sox -t aiff entree.wav -b 16 sortie.wav"))},
        {QByteArray("fLaC\0\0\0\x22\x10\0\x10\0", 12),
         autre("FLAC", QStringLiteral("sox -t flac entree.wav -b 16 sortie.wav"))},
        {QByteArray("OggS\0\x02\0\0\0\0\0\0", 12), autre("Ogg (Vorbis, Opus…)", ffmpeg)},
        {QByteArray("ID3\x04\0\0\0\0\x23\x76TIT2", 14), autre("MP3", ffmpeg)},
        {QByteArray("\xFF\xFB\x90\x64\0\0\0\0\0\0\0\0", 12), autre("MP3", ffmpeg)},
        // En-tête ADTS (AAC) : même synchronisation, pas la couche III.
        {QByteArray("\xFF\xF1\x50\x80\0\0\0\0\0\0\0\0", 12), {}},
        {QByteArray("RIFF\0\0\0\0AVI LIST", 16), {}},
    };
    DossierWave dossier;
    for (const auto& c : cas) {
        // Shown in hexadecimal because some signatures, such as FF FB, are not readable text.
        SCOPED_TRACE(c.debut.left(4).toHex().toStdString());
        // Zeros follow the signature so that the file does not end within the header, which would
        // bring an end-of-file error instead of the box.
        Lecture l(dossier.ecrire(QStringLiteral("autre.wav"), c.debut + QByteArray(64, '\0')));
        EXPECT_TRUE(l.erreur.isEmpty());
        EXPECT_EQ(l.fenetre.boites(),
                  QStringList{c.boite.isEmpty() ? Canonique : "avertissement|" + c.boite});
        // The field and the status text are the same for every case, whether or not the type was
        // recognised; only the box changes.
        EXPECT_EQ(l.fenetre.texteChamp(Champ::Format), QStringLiteral("Non WAVE canonique"));
        EXPECT_EQ(l.fenetre.dernierPanneau1(),
                  QStringLiteral("Ce fichier ne peut pas être traité par ce programme!"));
    }
}

} // namespace
