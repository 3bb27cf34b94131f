/*
 * Checks three parts of listening to a signal: choosing an output format, turning samples into
 * bytes for that format, and placing the playback cursor in a scrolled view. The format chosen by
 * ChoisirFormat has the same type that OctetsEcoute takes, so the first test fixes which
 * conversions may be asked for and the later ones fix their exact results. Small helpers build the
 * capabilities and extracts and turn the bytes back into typed values. The tests share no state,
 * and expected values are written out by hand except for the resampled sine, which is recomputed.
 */
#include "ecoute/format_ecoute.h"
#include "ecoute/octets_ecoute.h"
#include "ecoute/suivi_curseur.h"

#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using F = QAudioFormat::SampleFormat;

// The defaults describe a permissive output, 1 or 2 channels up to 384000 Hz, so each case spells
// out just the limit it exercises. The preferred 44100 Hz is what a signal above the maximum falls
// back to.
CapacitesSortie Sortie(QList<F> formats, int voiesMin = 1, int voiesMax = 2,
                       int frequenceMax = 384000) {
    CapacitesSortie c;
    c.formats = formats;
    c.frequenceMax = frequenceMax;
    c.frequencePreferee = 44100;
    c.voiesMin = voiesMin;
    c.voiesMax = voiesMax;
    return c;
}

} // namespace

TEST(FormatEcoute, FormatDuSignalSinonConversion) {
    const QList<F> tous{F::UInt8, F::Int16, F::Int32, F::Float};
    struct Cas {
        const char* nom;
        SignalEcoute signal;
        CapacitesSortie sortie;
        std::optional<FormatEcoute> attendu;
    };
    // The last field is true as soon as samples, channels or rate are altered. 24 bits carried in
    // Int32 stays false because widening loses nothing, while 24 bits to Float counts as
    // converted. An empty optional means that playback is impossible.
    const Cas cas[] = {
        {"8 bits tel quel", {8, 1, 11025}, Sortie(tous), FormatEcoute{F::UInt8, 1, 11025, false}},
        {"16 bits stéréo tel quel",
         {16, 2, 44100},
         Sortie(tous),
         FormatEcoute{F::Int16, 2, 44100, false}},
        {"24 bits dans 32, sans perte",
         {24, 2, 48000},
         Sortie(tous),
         FormatEcoute{F::Int32, 2, 48000, false}},
        {"32 bits tel quel", {32, 1, 8000}, Sortie(tous), FormatEcoute{F::Int32, 1, 8000, false}},
        {"24 bits sans 32 : flottant",
         {24, 1, 8000},
         Sortie({F::Int16, F::Float}),
         FormatEcoute{F::Float, 1, 8000, true}},
        {"8 bits sans 8 ni flottant : 16 bits",
         {8, 1, 8000},
         Sortie({F::Int16}),
         FormatEcoute{F::Int16, 1, 8000, true}},
        {"mono sur une sortie stéréo seulement",
         {16, 1, 8000},
         Sortie(tous, 2, 2),
         FormatEcoute{F::Int16, 2, 8000, true}},
        {"stéréo sur une sortie mono seulement",
         {16, 2, 8000},
         Sortie(tous, 1, 1),
         FormatEcoute{F::Int16, 1, 8000, true}},
        {"fréquence au-delà de la sortie : flottant à sa fréquence",
         {16, 1, 500000},
         Sortie(tous),
         FormatEcoute{F::Float, 1, 44100, true}},
        {"fréquence au-delà, sans flottant : 16 bits",
         {8, 2, 768000},
         Sortie({F::UInt8, F::Int16}),
         FormatEcoute{F::Int16, 2, 44100, true}},
        {"fréquence négative d'un en-tête faux", {16, 1, -8000}, Sortie(tous), std::nullopt},
        {"aucun format utilisable", {16, 1, 8000}, Sortie({F::UInt8}), std::nullopt},
        {"aucune voie utilisable", {16, 2, 8000}, Sortie(tous, 4, 8), std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<FormatEcoute> choix = ChoisirFormat(c.signal, c.sortie);
        // Stops the whole test on a mismatch, so that c.attendu is dereferenced below only when it
        // holds a value.
        ASSERT_EQ(choix.has_value(), c.attendu.has_value());
        if (choix) {
            EXPECT_EQ(choix->format, c.attendu->format);
            EXPECT_EQ(choix->voies, c.attendu->voies);
            EXPECT_EQ(choix->frequence, c.attendu->frequence);
            EXPECT_EQ(choix->converti, c.attendu->converti);
        }
    }
    EXPECT_EQ(DecrireFormat(FormatEcoute{F::Int32, 2, 48000, false}),
              QStringLiteral("32 bits, stéréo, 48000 Hz"));
    EXPECT_EQ(DecrireFormat(FormatEcoute{F::Float, 1, 8000, true}),
              QStringLiteral("flottant, mono, 8000 Hz (converti)"));
}

namespace {

// Copies the bytes instead of casting the pointer, which avoids any alignment or aliasing
// assumption. The division drops an incomplete last value: 7 bytes read as int16_t give 3 values.
template <typename T> std::vector<T> Valeurs(const QByteArray& octets) {
    std::vector<T> v(static_cast<std::size_t>(octets.size()) / sizeof(T));
    std::memcpy(v.data(), octets.constData(), v.size() * sizeof(T));
    return v;
}

ExtraitEcoute Extrait(int bits, std::vector<int32_t> c1, std::vector<int32_t> c2 = {}) {
    ExtraitEcoute e;
    // The channel count is read from c2 before c2 is moved from below; after the move its
    // emptiness would no longer be reliable. An empty c2 means mono.
    e.signal = SignalEcoute{bits, c2.empty() ? 1 : 2, 8000};
    e.canal1 = std::move(c1);
    e.canal2 = std::move(c2);
    return e;
}

} // namespace

TEST(OctetsEcoute, EchantillonsDuFichierOuArrondisAuPlusProche) {
    // Tels quels : 8 bits décalés de 128 comme dans le fichier, 16 bits, 24 bits × 256.
    EXPECT_EQ(Valeurs<uint8_t>(OctetsEcoute(Extrait(8, {-128, 0, 127}), {F::UInt8, 1, 8000})),
              (std::vector<uint8_t>{0, 128, 255}));
    // Two channels come out interleaved by frame: -32768 and 5 first, then -1 and 6, then 32767
    // and 7.
    EXPECT_EQ(Valeurs<int16_t>(
                  OctetsEcoute(Extrait(16, {-32768, -1, 32767}, {5, 6, 7}), {F::Int16, 2, 8000})),
              (std::vector<int16_t>{-32768, 5, -1, 6, 32767, 7}));
    EXPECT_EQ(
        Valeurs<int32_t>(OctetsEcoute(Extrait(24, {-8388608, 1, 8388607}), {F::Int32, 1, 8000})),
        (std::vector<int32_t>{-2147483647 - 1, 256, 2147483392}));
    // Vers 16 bits : au plus proche (moitiés au pair), bornés.
    EXPECT_EQ(Valeurs<int16_t>(OctetsEcoute(Extrait(24, {127, 128, 384, 8388607, -8388608}),
                                            {F::Int16, 1, 8000})),
              (std::vector<int16_t>{0, 0, 2, 32767, -32768}));
    EXPECT_EQ(Valeurs<int16_t>(OctetsEcoute(Extrait(8, {-128, 3}), {F::Int16, 1, 8000})),
              (std::vector<int16_t>{-32768, 768}));
    // Flottant : valeur / 2^(bits − 1), exacte jusqu'à 24 bits.
    EXPECT_EQ(Valeurs<float>(OctetsEcoute(Extrait(24, {-8388608, 1}), {F::Float, 1, 8000})),
              (std::vector<float>{-1.0f, 1.0f / 8388608}));
    // Un canal sur deux voies, deux canaux moyennés sur une.
    EXPECT_EQ(Valeurs<int16_t>(OctetsEcoute(Extrait(16, {10, -20}), {F::Int16, 2, 8000})),
              (std::vector<int16_t>{10, 10, -20, -20}));
    // 32767 on both channels checks that the sum, 65534, is not cut to 16 bits before it is
    // halved.
    EXPECT_EQ(
        Valeurs<int16_t>(OctetsEcoute(Extrait(16, {10, 32767}, {20, 32767}), {F::Int16, 1, 8000})),
        (std::vector<int16_t>{15, 32767}));
    EXPECT_TRUE(OctetsEcoute(Extrait(16, {}), {F::Int16, 1, 8000}).isEmpty());
}

TEST(SuiviCurseur, ColonneDeLaTrameEtDefilement) {
    // Vue des trames 101 à 463 (décalage 100, 362 colonnes après la première), une par colonne.
    EXPECT_EQ(ColonneCurseur(101, 100, 362, 1), 10);
    EXPECT_EQ(ColonneCurseur(463, 100, 362, 1), 372);
    EXPECT_EQ(ColonneCurseur(100, 100, 362, 1), std::nullopt);
    EXPECT_EQ(ColonneCurseur(464, 100, 362, 1), std::nullopt);
    // The largest int must also be reported as out of view, without an overflow bringing it back
    // into range.
    EXPECT_EQ(ColonneCurseur(2147483647, 0, 362, 1), std::nullopt);
    // Zoom arrière, 4 trames par colonne : trames 101 à 1552.
    EXPECT_EQ(ColonneCurseur(104, 100, 362, 4), 10);
    // 5 frames past the offset at 4 per column round up to the second column, 11; frames 101 to
    // 104 share column 10.
    EXPECT_EQ(ColonneCurseur(105, 100, 362, 4), 11);
    EXPECT_EQ(ColonneCurseur(1552, 100, 362, 4), 372);
    EXPECT_EQ(ColonneCurseur(1553, 100, 362, 4), std::nullopt);

    // No value means that the scroll position need not change, here because frame 300 is already
    // visible. Otherwise the result is the frame minus one, which makes it the first one shown:
    // 464 gives 463.
    EXPECT_EQ(DefilementPourCurseur(300, 100, 362, 1, 5000), std::nullopt);
    EXPECT_EQ(DefilementPourCurseur(464, 100, 362, 1, 5000), 463);
    EXPECT_EQ(DefilementPourCurseur(1000, 100, 362, 4, 5000), std::nullopt);
    EXPECT_EQ(DefilementPourCurseur(1553, 100, 362, 4, 5000), 1552);
    // A cursor behind the view scrolls back by the same rule.
    EXPECT_EQ(DefilementPourCurseur(50, 100, 362, 1, 5000), 49);
    // Près de la fin, le défilement s'arrête à son maximum.
    EXPECT_EQ(DefilementPourCurseur(5300, 100, 362, 1, 5000), 5000);
    // Signal plus court que la vue : rien ne défile.
    EXPECT_EQ(DefilementPourCurseur(500, 0, 362, 1, 0), std::nullopt);
}

TEST(OctetsEcoute, ReechantillonneHorsDesFrequencesDeLaSortie) {
    // Sinusoïde de 1000 Hz à 96 kHz ramenée à 8 kHz : même fréquence, même amplitude, durée
    // gardée.
    std::vector<int32_t> c1;
    for (int i = 0; i < 9600; ++i) {
        c1.push_back(
            static_cast<int32_t>(std::lround(16384 * std::sin(2 * M_PI * 1000 * i / 96000.0))));
    }
    ExtraitEcoute e = Extrait(16, c1);
    // Extrait sets 8000 Hz, so the real rate has to be put in afterwards; without it no resampling
    // would be needed.
    e.signal.frequence = 96000;
    const std::vector<int16_t> sortie =
        Valeurs<int16_t>(OctetsEcoute(e, FormatEcoute{F::Int16, 1, 8000, true}));
    // 9600 samples at 96 kHz last 0.1 s, hence 800 at 8 kHz, give or take 2 for the filter's ends.
    // The check also guards the indexing up to 699 below.
    ASSERT_NEAR(static_cast<double>(sortie.size()), 800, 2);
    // Loin des bords du filtre : chaque échantillon sur la sinusoïde attendue, à 1 % près.
    for (std::size_t j = 100; j < 700; ++j) {
        const double attendu = 16384 * std::sin(2 * M_PI * 1000 * j / 8000.0);
        // Comparing sample by sample also catches a delay, since a period is just 8 output
        // samples. 164 is 1 % of the amplitude 16384.
        ASSERT_NEAR(sortie[j], attendu, 164) << "trame " << j;
    }
}
