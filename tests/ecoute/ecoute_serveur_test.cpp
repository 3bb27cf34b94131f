/*
 * Plays signals through a private sound server and compares what its monitor recorded with the
 * samples sent. The fixture starts the server, opens a generated WAVE file and, during playback,
 * samples the cursor positions in the signal and sonagram views. Tests start the recording before
 * the listen command, wait for the end, stop the recording, then align it with the expected
 * samples by correlation. Others check interruption, the journal lines and the conversion of very
 * high sampling rates.
 */
#include "app/programme.h"
#include "ecoute/curseur_temporel.h"
#include "ecoute/ecoute.h"
#include "fenetre_sonagramme/tsonagramme.h"
#include "fenetre_sonagramme/vue_sonagramme.h"
#include "mainwindow/tsonagrix.h"
#include "sonagramme/geometrie_sonagramme.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"
#include "support/serveur_son.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Un programme joint au serveur son privé, un signal ouvert et le moniteur enregistré.
class EcouteServeur : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so tests can use the server
    // without checking it again. The fixture keeps a plain pointer and does not delete it.
    void SetUp() override {
        QString erreur;
        serveur = ServeurSonPrive::demarrer(&erreur);
        ASSERT_NE(serveur, nullptr) << erreur.toStdString();
    }

    // Expects samples interleaved by channel. The file takes the sink's own rate, so no rate
    // conversion comes between sent and recorded samples and they can be compared one by one.
    void ouvrir(int voies, int bits, const std::vector<int32_t>& echantillons) {
        DescriptionWave d =
            DescriptionWave::Canonique(static_cast<uint16_t>(voies), static_cast<uint16_t>(bits),
                                       ServeurSonPrive::FrequencePuits);
        d.echantillons = echantillons;
        p.fenetre().ouvrirChemin(dossier.ecrire(QStringLiteral("ecoute.wav"), OctetsWave(d)));
        ASSERT_TRUE(p.etat().SignalValide);
        p.dialogues.oublier(); // « La longueur d'analyse est limitée… » d'un long signal
    }

    Ecoute& ecoute() { return p.programme->ecoute(); }
    QAction* entree(const char* nom) {
        return p.fenetre().findChild<QAction*>(QString::fromLatin1(nom));
    }

    // Joue jusqu'au bout en relevant, toutes les 5 ms, la trame sous le curseur.
    void attendreLaFin() {
        QTimer releve;
        QObject::connect(&releve, &QTimer::timeout, [this] {
            const std::optional<int> c = p.programme->curseurEcoute().colonne();
            if (c) {
                // Column 10 shows the first frame of the view and frames count from 1: with
                // DebutVue at 1000, column 15 is frame 1006. This holds at one frame per column.
                trames.push_back(p.etat().DebutVue + 1 + (*c - 10));
            }
            if (const std::optional<int> x = p.programme->curseurEcoute().colonneSonagramme()) {
                // Position dans la bande, la vue pouvant changer de taille entre-temps.
                const QRect b = p.programme->sonagramme().vue().geometrie().bandes[0];
                colonnesSonagramme.push_back(static_cast<double>(*x - b.left()) / b.width());
            }
        });
        releve.start(5);
        // The macro runs the event loop while waiting, which is what lets the local timer above
        // take its readings. They stop when the timer is destroyed on return.
        QTRY_VERIFY_WITH_TIMEOUT(!ecoute().enCours(), 20000);
    }

    ServeurSonPrive* serveur = nullptr;
    ProgrammeTest p;
    DossierWave dossier;
    // Neither list is emptied between playbacks, so a test that listens twice finds both runs one
    // after the other.
    std::vector<int32_t> trames;            // trames montrées par le curseur, dans l'ordre
    std::vector<double> colonnesSonagramme; // 0 au bord gauche de la bande, 1 au droit
};

// Échantillons pseudo-aléatoires sur 16 bits (la corrélation n'a qu'un pic), un canal.
std::vector<int32_t> Bruit(int n, uint32_t graine, int amplitude = 30000) {
    std::vector<int32_t> v(static_cast<std::size_t>(n));
    for (int32_t& x : v) {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. The same seed
        // gives the same signal on each run.
        graine = graine * 1103515245u + 12345u;
        // The shift drops the low bits, the least random ones of such a generator, and leaves 24.
        // With an amplitude of 30000 the remainder runs from 0 to 60000, so the sample lies
        // between -30000 and 30000.
        x = static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(2 * amplitude + 1)) -
            amplitude;
    }
    return v;
}

// The second channel must be at least as long as the first, whose length sets the number of
// frames.
std::vector<int32_t> Entrelacer(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<int32_t> v;
    for (std::size_t i = 0; i < a.size(); ++i) {
        v.push_back(a[i]);
        v.push_back(b[i]);
    }
    return v;
}

// Échantillons enregistrés d'un canal à partir d'un décalage, autant que la référence.
std::vector<int32_t> Canal(const std::vector<int16_t>& enregistre, int canal, int64_t debut,
                           std::size_t n) {
    std::vector<int32_t> v;
    for (std::size_t k = 0; k < n; ++k) {
        // The offset counts frames, not samples: with two channels, frame 10 of channel 1 is at
        // index 21.
        const int64_t i = (debut + static_cast<int64_t>(k)) * ServeurSonPrive::VoiesPuits + canal;
        // A position outside the recording yields a value no 16-bit sample can have, so a
        // truncated recording fails the comparison instead of being read out of bounds.
        v.push_back(i >= 0 && i < static_cast<int64_t>(enregistre.size())
                        ? enregistre[static_cast<std::size_t>(i)]
                        : 999999);
    }
    return v;
}

// Bounds are frame numbers counted from 1, both included: 1001 to 5096 gives 4096 samples. They
// must lie within the signal.
std::vector<int32_t> Tranche(const std::vector<int32_t>& v, int32_t premiere, int32_t derniere) {
    return {v.begin() + premiere - 1, v.begin() + derniere};
}

} // namespace

TEST_F(EcouteServeur, IntervalleEntenduTelQuelEtSuiviParLeCurseur) {
    const std::vector<int32_t> signal = Bruit(8000, 7);
    ouvrir(1, 16, signal);
    p.fenetre().definirTexteChamp(Champ::Ana1, QStringLiteral("1001"));
    p.fenetre().definirTexteChamp(Champ::Expo, QStringLiteral("12"));
    // The length is 2 to the power 12, so the interval ends at 1001 + 4096 - 1 = 5096.
    ASSERT_EQ(p.etat().FinAna, 5096);
    ASSERT_EQ(p.etat().DebutVue, 0);
    EXPECT_FALSE(entree("ArreterEcoute")->isEnabled());

    // The monitor runs before the command, otherwise the first samples could be missing from the
    // recording.
    EnregistrementMoniteur moniteur(*serveur);
    ASSERT_TRUE(moniteur.demarre());
    p.menu(QStringLiteral("EcouterIntervalle"));
    EXPECT_TRUE(ecoute().enCours());
    EXPECT_TRUE(entree("ArreterEcoute")->isEnabled());
    attendreLaFin();
    const std::vector<int16_t> enregistre = moniteur.arreter();

    EXPECT_TRUE(p.dialogues.boites.isEmpty());
    EXPECT_FALSE(entree("ArreterEcoute")->isEnabled());
    EXPECT_EQ(p.programme->curseurEcoute().colonne(), std::nullopt);
    // Le son entendu : les 4096 échantillons de l'intervalle, sur les deux voies du puits.
    const std::vector<int32_t> intervalle = Tranche(signal, 1001, 5096);
    // The recording also holds whatever preceded playback, so its start must be searched for.
    // After that the match has to be exact, sample for sample.
    const int64_t debut = AlignementParCorrelation(enregistre, 2, 0, intervalle);
    EXPECT_EQ(Canal(enregistre, 0, debut, intervalle.size()), intervalle);
    EXPECT_EQ(Canal(enregistre, 1, debut, intervalle.size()), intervalle);
    // Le curseur avance de la première à la dernière trame, la vue le suit.
    ASSERT_GE(trames.size(), 10u);
    EXPECT_TRUE(std::is_sorted(trames.begin(), trames.end()));
    EXPECT_GE(trames.front(), 1001);
    EXPECT_LE(trames.back(), 5096);
    // The cursor is read every 5 ms, so the last frame itself may be missed; a lower bound well
    // into the interval is enough.
    EXPECT_GT(trames.back(), 4000);
    // The view started at 0, before the interval, so it must have scrolled to show the frames
    // being played.
    EXPECT_GT(p.etat().DebutVue, 1000);
    const QStringList journal = p.messagesJournal();
    EXPECT_TRUE(journal.contains(QStringLiteral(
        " : début d'écoute de l'intervalle, trames 1001 à 5096 (16 bits, mono, 8000 Hz)")))
        << journal.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(journal.constLast(),
              QStringLiteral(" : fin d'écoute de l'intervalle à la trame 5096"));
}

TEST_F(EcouteServeur, SignalStereoDuPointDeGaucheALaFin) {
    const std::vector<int32_t> gauche = Bruit(8000, 11);
    const std::vector<int32_t> droite = Bruit(8000, 13);
    ouvrir(2, 16, Entrelacer(gauche, droite));
    // Moves the left edge of the view, so listening to the signal must start at frame 2001, not at
    // frame 1.
    p.fenetre().signaux().ScrollBar1->definirPosition(2000);
    ASSERT_EQ(p.etat().DebutVue, 2000);

    EnregistrementMoniteur moniteur(*serveur);
    ASSERT_TRUE(moniteur.demarre());
    p.menu(QStringLiteral("EcouterSignal"));
    attendreLaFin();
    const std::vector<int16_t> enregistre = moniteur.arreter();

    EXPECT_TRUE(p.dialogues.boites.isEmpty());
    const std::vector<int32_t> attenduG = Tranche(gauche, 2001, 8000);
    const std::vector<int32_t> attenduD = Tranche(droite, 2001, 8000);
    const int64_t debut = AlignementParCorrelation(enregistre, 2, 0, attenduG);
    EXPECT_EQ(Canal(enregistre, 0, debut, attenduG.size()), attenduG);
    // The offset found on the left channel is reused for the right one, which also proves that the
    // two stayed in step.
    EXPECT_EQ(Canal(enregistre, 1, debut, attenduD.size()), attenduD);
    ASSERT_FALSE(trames.empty());
    EXPECT_GE(trames.front(), 2001);
    EXPECT_TRUE(std::is_sorted(trames.begin(), trames.end()));
    const QStringList journal = p.messagesJournal();
    EXPECT_TRUE(journal.contains(QStringLiteral(
        " : début d'écoute du signal, trames 2001 à 8000 (16 bits, stéréo, 8000 Hz)")));
    EXPECT_EQ(journal.constLast(), QStringLiteral(" : fin d'écoute du signal à la trame 8000"));
}

TEST_F(EcouteServeur, VingtQuatreBitsEnvoyesSansPerteEntendusAUnPasPres) {
    std::vector<int32_t> signal = Bruit(4096, 17, 8000000);
    // The noise stops at 8000000 either way; these two samples add the extreme 24-bit values,
    // where clipping or a sign error would show.
    signal[0] = 8388607;
    signal[1] = -8388608;
    ouvrir(1, 24, signal);

    EnregistrementMoniteur moniteur(*serveur);
    ASSERT_TRUE(moniteur.demarre());
    p.menu(QStringLiteral("EcouterIntervalle"));
    attendreLaFin();
    const std::vector<int16_t> enregistre = moniteur.arreter();

    // Le puits est en 16 bits : le serveur réduit les 32 bits reçus.
    std::vector<int32_t> sur16;
    for (int32_t s : signal) {
        // Brings 24 bits down to 16: 8388607 becomes 32767 and -8388608 becomes -32768. Integer
        // division rounds toward zero, and the server may round otherwise, hence the tolerance of
        // one step below.
        sur16.push_back(s / 256);
    }
    const std::vector<int32_t> recu =
        Canal(enregistre, 0, AlignementParCorrelation(enregistre, 2, 0, sur16), sur16.size());
    for (std::size_t k = 0; k < sur16.size(); ++k) {
        ASSERT_LE(std::abs(recu[k] - sur16[k]), 1) << "trame " << k + 1;
    }
    // A 24-bit file is announced as 32 bits, the format in which it is sent.
    EXPECT_TRUE(p.messagesJournal().contains(QStringLiteral(
        " : début d'écoute de l'intervalle, trames 1 à 4096 (32 bits, mono, 8000 Hz)")));
}

TEST_F(EcouteServeur, EchapArreteLEcouteEtSeulementPendantElle) {
    // 24000 frames at 8000 Hz last 3 seconds, which leaves time to interrupt the playback.
    ouvrir(1, 16, Bruit(24000, 19));
    QAction* arreter = entree("ArreterEcoute");
    // With nothing playing, the key must leave no trace in the journal.
    QTest::keyClick(&p.fenetre(), Qt::Key_Escape);
    EXPECT_EQ(p.messagesJournal().filter(QStringLiteral("écoute")), QStringList{});

    p.menu(QStringLiteral("EcouterSignal"));
    // Waiting for a cursor shows that sound is really progressing; enCours is already true as soon
    // as the command returns.
    QTRY_VERIFY_WITH_TIMEOUT(p.programme->curseurEcoute().colonne().has_value(), 10000);
    ASSERT_TRUE(arreter->isEnabled());
    QTest::keyClick(&p.fenetre(), Qt::Key_Escape);
    EXPECT_FALSE(ecoute().enCours());
    EXPECT_FALSE(arreter->isEnabled());
    EXPECT_EQ(p.programme->curseurEcoute().colonne(), std::nullopt);
    const QString derniere = p.messagesJournal().constLast();
    EXPECT_TRUE(derniere.startsWith(QStringLiteral(" : arrêt de l'écoute du signal à la trame ")))
        << derniere.toStdString();
    // Le lecteur arrêté ne rapporte plus rien : ni curseur ni ligne de fin.
    QTest::qWait(300);
    EXPECT_EQ(p.messagesJournal().constLast(), derniere);
    EXPECT_EQ(p.programme->curseurEcoute().colonne(), std::nullopt);
    EXPECT_EQ(p.dialogues.textes(DialoguesScript::Genre::Avertissement), QStringList{});
    EXPECT_EQ(p.dialogues.erreurs(), QStringList{});
}

TEST_F(EcouteServeur, UneNouvelleEcouteOuUnAutreFichierArreteLaPrecedente) {
    ouvrir(1, 16, Bruit(24000, 23));
    p.menu(QStringLiteral("EcouterSignal"));
    QTRY_VERIFY_WITH_TIMEOUT(p.programme->curseurEcoute().colonne().has_value(), 10000);
    p.menu(QStringLiteral("EcouterIntervalle"));
    QTRY_VERIFY_WITH_TIMEOUT(p.programme->curseurEcoute().colonne().has_value(), 10000);
    // Opening another file while the interval is playing must stop it without any explicit
    // command.
    ouvrir(1, 16, Bruit(24000, 29));
    QTRY_VERIFY_WITH_TIMEOUT(!ecoute().enCours(), 10000);
    const QStringList lignes = p.messagesJournal().filter(QStringLiteral("écoute"));
    // Two starts and two stops: a line announcing a normal end would make the count differ, since
    // both playbacks are cut short.
    ASSERT_EQ(lignes.size(), 4) << lignes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral(" : début d'écoute du signal")));
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral(" : arrêt de l'écoute du signal")));
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral(" : début d'écoute de l'intervalle")));
    EXPECT_TRUE(lignes[3].startsWith(QStringLiteral(" : arrêt de l'écoute de l'intervalle")))
        << lignes[3].toStdString();
}

TEST(Ecoute, SansSignalLeMessageHabituel) {
    // No server is needed: without a loaded signal the command is refused with a warning and
    // nothing starts.
    ProgrammeTest p;
    for (const char* commande : {"EcouterIntervalle", "EcouterSignal"}) {
        p.dialogues.oublier();
        p.menu(QString::fromLatin1(commande));
        EXPECT_EQ(p.dialogues.avertissements(),
                  QStringList{QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé")});
        EXPECT_FALSE(p.programme->ecoute().enCours());
    }
    EXPECT_EQ(p.messagesJournal().filter(QStringLiteral("écoute")), QStringList{});
}

TEST_F(EcouteServeur, LeCurseurSuitAussiLeSonagramme) {
    ouvrir(1, 16, Bruit(8000, 31));
    p.menu(QStringLiteral("EcouterIntervalle"));
    attendreLaFin();
    // This first run also leaves the list empty, so the readings checked further down all come
    // from the second run.
    EXPECT_TRUE(colonnesSonagramme.empty()) << "pas de sonagramme : pas de trait";

    p.menu(QStringLiteral("Sonagramme1"));
    TSonagramme& sonagramme = p.programme->sonagramme();
    // The calculation runs in the background, so both its end and the presence of a result are
    // awaited before listening.
    QTRY_VERIFY_WITH_TIMEOUT(!sonagramme.calcul().enCours() && sonagramme.vue().sonagramme(),
                             20000);
    p.menu(QStringLiteral("EcouterIntervalle"));
    attendreLaFin();
    // Intervalle 1 à 4096 d'un signal de 8000 trames : la première moitié de la bande.
    ASSERT_GE(colonnesSonagramme.size(), 10u);
    EXPECT_GE(colonnesSonagramme.front(), 0.0);
    // 4096 / 8000 is 0.512 of the band; the added 0.01 absorbs the rounding to whole pixels.
    EXPECT_LE(colonnesSonagramme.back(), 4096.0 / 8000 + 0.01);
    EXPECT_GT(colonnesSonagramme.back(), 0.35);
    EXPECT_EQ(p.programme->curseurEcoute().colonneSonagramme(), std::nullopt);
}

TEST_F(EcouteServeur, AuDelaDesFrequencesDeLaSortieLeSonEstReechantillonne) {
    // 768 kHz, au-delà des 384 kHz du serveur : 1000 Hz à entendre au rythme du puits.
    std::vector<int32_t> signal;
    for (int i = 0; i < 76800; ++i) {
        // 768 samples per period at 768000 Hz make 1000 Hz, and 76800 samples last 0.1 s, or 100
        // periods.
        signal.push_back(static_cast<int32_t>(std::lround(16384 * std::sin(2 * M_PI * i / 768.0))));
    }
    // The file is built here because the fixture's helper always writes at the sink's rate.
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 768000);
    d.echantillons = signal;
    p.fenetre().ouvrirChemin(dossier.ecrire(QStringLiteral("rapide.wav"), OctetsWave(d)));
    ASSERT_TRUE(p.etat().SignalValide);
    // Forgets any message shown on opening, so that the later count concerns listening alone.
    p.dialogues.oublier();

    EnregistrementMoniteur moniteur(*serveur);
    ASSERT_TRUE(moniteur.demarre());
    p.menu(QStringLiteral("EcouterSignal"));
    attendreLaFin();
    const std::vector<int16_t> enregistre = moniteur.arreter();

    EXPECT_EQ(p.dialogues.boites.size(), 0);
    const QStringList journal = p.messagesJournal();
    EXPECT_TRUE(journal.contains(QStringLiteral(
        " : début d'écoute du signal, trames 1 à 76800 (flottant, mono, 8000 Hz (converti))")))
        << journal.join(QLatin1Char('\n')).toStdString();
    // The journal counts frames of the original file, not the 800 left after conversion.
    EXPECT_EQ(journal.constLast(), QStringLiteral(" : fin d'écoute du signal à la trame 76800"));
    ASSERT_FALSE(trames.empty());
    EXPECT_LE(trames.back(), 76800);
    // 0,1 s de sinusoïde à 1000 Hz au rythme du puits : 800 trames, à 1 % près au milieu.
    std::vector<int32_t> attendu;
    for (int j = 0; j < 800; ++j) {
        // At 8000 Hz the same tone has 8 samples per period: j = 2 falls on the crest, 16384.
        attendu.push_back(static_cast<int32_t>(std::lround(16384 * std::sin(2 * M_PI * j / 8.0))));
    }
    const int64_t debut = AlignementParCorrelation(enregistre, 2, 0, attendu);
    const std::vector<int32_t> recu = Canal(enregistre, 0, debut, attendu.size());
    // The first and last 100 frames are left out, where the conversion meets the abrupt start and
    // end of the tone. The tolerance of 200 is about 1.2 % of the amplitude.
    for (std::size_t j = 100; j < 700; ++j) {
        ASSERT_NEAR(recu[j], attendu[j], 200) << "trame " << j;
    }
}
