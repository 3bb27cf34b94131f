/*
 * Checks with tables of values how an analysis size is chosen from a sampling rate, how typed
 * settings are judged, and where the interval centred on a clicked time begins. Sample and frame
 * numbers start at 1. The readers share one error text, which a refused value fills in.
 */
#include "sonagramme/clic_sonagramme.h"
#include "sonagramme/reglages_sonagramme.h"
#include "state/etat_analyse.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The size is the power of two nearest to frequence × 0.025, kept between 64 and 8192. A tie goes
// up: 7680 gives 192, which is 64 away from both 128 and 256, so 256.
TEST(ReglagesSonagramme, TailleLaPlusProcheDe25ms) {
    const struct {
        int32_t frequence;
        int taille;
    } cas[] = {
        {8000, 256},   // 200 : entre 128 et 256, plus près de 256
        {11025, 256},  // 275,6
        {22050, 512},  // 551,25
        {44100, 1024}, // 1102,5
        {48000, 1024}, // 1200
        {96000, 2048}, // 2400
        {7680, 256},   // 192 : à égale distance de 128 et de 256, la plus grande
        {1000, 64},    // 25 : bornée en bas
        {1000000, 8192},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TailleParDefaut(c.frequence), c.taille) << c.frequence;
        const ReglagesSonagramme r = ReglagesParDefaut(c.frequence);
        EXPECT_EQ(r.pas, c.taille / 4);
        EXPECT_EQ(r.dynamique, 90);
        EXPECT_EQ(r.fenetre, FenetreAnalyse::Hann);
    }
}

TEST(ReglagesSonagramme, ValeursEcritesJugees) {
    QString erreur;
    for (const char* bon : {"64", "128", "8192", "0064"}) {
        EXPECT_TRUE(LireTaille(QString::fromUtf8(bon), erreur)) << bon;
    }
    // 96 lies within the bounds but is not a power of two.
    for (const char* mauvais : {"", "32", "96", "16384", "-64", "64 ", "1e3", "99999999999"}) {
        EXPECT_FALSE(LireTaille(QString::fromUtf8(mauvais), erreur)) << mauvais;
    }
    // The step runs from an eighth of the size to the whole size, 128 to 1024 here, and need not
    // be a power of two, as 300 shows.
    EXPECT_EQ(LirePas(QStringLiteral("128"), 1024, erreur), 128);
    EXPECT_EQ(LirePas(QStringLiteral("1024"), 1024, erreur), 1024);
    EXPECT_EQ(LirePas(QStringLiteral("300"), 1024, erreur), 300);
    EXPECT_FALSE(LirePas(QStringLiteral("127"), 1024, erreur));
    EXPECT_FALSE(LirePas(QStringLiteral("1025"), 1024, erreur));
    EXPECT_FALSE(LirePas(QStringLiteral("0"), 64, erreur));
    EXPECT_EQ(LireDynamique(QStringLiteral("40"), erreur), 40);
    EXPECT_EQ(LireDynamique(QStringLiteral("150"), erreur), 150);
    EXPECT_FALSE(LireDynamique(QStringLiteral("151"), erreur));
    EXPECT_EQ(erreur, QStringLiteral("La dynamique montrée doit être un nombre entier de "
                                     "décibels entre 40 et 150 (reçu « 151 »)"));
}

TEST(ClicSonagramme, IntervalleCentreRameneDansLeSignal) {
    auto etat = std::make_unique<EtatAnalyse>();
    etat->FreqEchant = 8000;
    etat->NbPoints = 16000;
    etat->definirIntervalle(1, 9); // N = 512
    const struct {
        double temps;
        int32_t debut;
    } cas[] = {
        {1.0, 8001 - 256},              // trame 8001, au milieu de l'intervalle
        {1.0 + 0.5 / 8000, 8001 - 256}, // dans la même trame
        {0.0, 1},
        {0.03, 1},             // trame 241 : l'intervalle commencerait avant le signal
        {0.032, 257 - 256},    // trame 257 : tout juste
        {1.9999, 16000 - 511}, // la fin du signal
        {5.0, 16000 - 511},
        {-1.0, 1},
    };
    // The start is the frame minus 256, held between 1 and 16000 − 511 = 15489. At 0.03 s the
    // frame is 0.03 × 8000 + 1 = 241, and 241 − 256 = −15 becomes 1.
    for (const auto& c : cas) {
        EXPECT_EQ(DebutCentreSur(*etat, c.temps), c.debut) << c.temps;
    }
    // Un intervalle aussi long que le signal : un seul premier point possible.
    etat->NbPoints = 512;
    EXPECT_EQ(DebutCentreSur(*etat, 0.03), 1);
}

} // namespace
