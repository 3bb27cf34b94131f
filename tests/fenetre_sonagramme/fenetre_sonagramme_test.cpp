/*
 * Drives the sonagram window through the whole program: a WAVE file is written to a test folder,
 * opened in the main window, and the sonagram is started from its menu. The calculation runs while
 * interface events are processed, so a test must wait for it before reading the view's result,
 * geometry or image. The tests then compare that result with known signals, and check that clicks,
 * scrolling, a change of signal, closing and saving keep the sonagram and the main window in
 * agreement. Dialogs are answered in advance and their texts read back afterwards.
 */
#include "fenetre_sonagramme/tsonagramme.h"
#include "fenetre_sonagramme/vue_sonagramme.h"
#include "mainwindow/barre_defilement.h"
#include "mainwindow/champ_texte.h"
#include "mainwindow/groupe_signaux.h"
#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/geometrie_sonagramme.h"
#include "sonagramme/trames.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// One running program with its own folder of signals. Two sessions can live side by side in a
// test, which is how a click is compared with typing.
struct Session : ProgrammeTest {
    DossierWave dossier;

    TSonagramme& sonagramme() { return programme->sonagramme(); }
    void ouvrir(const QString& chemin) { fenetre().ouvrirChemin(chemin); }
    QString ecrire(const QString& nom, const DescriptionWave& d) {
        return dossier.ecrire(nom, OctetsWave(d));
    }
    // Attend le résultat du calcul en cours (les événements de l'interface passent).
    bool attendre(int ms = 20000) {
        QElapsedTimer chrono;
        chrono.start();
        while (sonagramme().calcul().enCours() && chrono.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCoreApplication::processEvents();
        return !sonagramme().calcul().enCours() && sonagramme().vue().sonagramme();
    }
    // The texts of the analysis and point fields in a fixed order, so that two sessions can be
    // compared in one go.
    QStringList champs() {
        QStringList t;
        for (const Champ c : {Champ::Ana1, Champ::Expo, Champ::AnaLong, Champ::AnaFin,
                              Champ::PremierPoint, Champ::DernierPoint}) {
            t << fenetre().texteChamp(c);
        }
        return t;
    }
};

// Son pur mono de n trames, 16 bits, à la fréquence f.
DescriptionWave SonPur(int32_t n, int32_t frequence = 8000, double hz = 1000, int voies = 1) {
    DescriptionWave d = DescriptionWave::Canonique(static_cast<uint16_t>(voies), 16, frequence);
    for (int32_t i = 0; i < n; ++i) {
        for (int v = 0; v < voies; ++v) {
            // Channel v carries hz × (v + 1), so with 440 Hz the second channel sounds at 880 Hz
            // and the two can be told apart. Samples are pushed frame by frame, channels
            // interleaved.
            d.echantillons.push_back(static_cast<int32_t>(std::lround(
                10000 * std::sin(2 * 3.141592653589793 * hz * (v + 1) * i / frequence))));
        }
    }
    return d;
}

TEST(FenetreSonagramme, SansSignalLaBoiteDuSignalManquant) {
    Session s;
    s.menu(QStringLiteral("Sonagramme1"));
    EXPECT_EQ(s.dialogues.avertissements(),
              QStringList{QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé")});
    EXPECT_FALSE(s.sonagramme().isVisible());
    EXPECT_EQ(s.sonagramme().windowTitle(), QStringLiteral("Sonagramme"));
}

TEST(FenetreSonagramme, LaCreteDuChirpSuitSaFrequence) {
    Session s;
    s.ouvrir(QStringLiteral(SONAGRIX_EXEMPLES "/chirp-100-3000Hz.wav"));
    ASSERT_TRUE(s.etat().SignalValide);
    s.menu(QStringLiteral("Sonagramme1"));
    ASSERT_TRUE(s.sonagramme().isVisible());
    ASSERT_TRUE(s.attendre());
    const Sonagramme& g = *s.sonagramme().vue().sonagramme();
    // 8000 Hz : 25 ms font 200 échantillons, la puissance de deux la plus proche est 256.
    EXPECT_EQ(g.reglages.taille, 256);
    EXPECT_EQ(g.reglages.pas, 64);
    EXPECT_EQ(g.reglages.fenetre, FenetreAnalyse::Hann);
    EXPECT_EQ(g.trames, NombreTrames(24000, 256, 64));
    // One bin is 8000 / 256 = 31.25 Hz wide. The chirp climbs about 967 Hz per second, so it moves
    // by roughly one bin within a 32 ms frame, which is why the peak is allowed 1.5 bins.
    const double pasCase = 8000.0 / 256;
    // The two frames at each end are left out, and one in seven of the others is enough to follow
    // the slope.
    for (int32_t f = 2; f < g.trames - 2; f += 7) {
        const double t = TempsCentreTrame(f, 256, 64, 8000);
        const double attendue = 100 + (3000 - 100) / 3.0 * t;
        const double* l = g.spectre(0, f);
        // Position of the strongest bin in this frame's row of g.cases values.
        const auto k = std::max_element(l, l + g.cases) - l;
        EXPECT_NEAR(g.frequenceCase(static_cast<int>(k)), attendue, 1.5 * pasCase) << "t = " << t;
    }
    // L'image est à la taille de la vue.
    EXPECT_EQ(s.sonagramme().vue().image().size(), s.sonagramme().vue().size());
}

TEST(FenetreSonagramme, LeClicPlaceLIntervalleCommeUneFrappe) {
    // 16000 trames à 8000 Hz, N = 512 : au milieu, l'intervalle est centré sur le clic ; près
    // des bords, il est ramené dans le signal.
    DossierWave dossier;
    const QString signal = dossier.ecrire(QStringLiteral("son.wav"), OctetsWave(SonPur(16000)));
    for (const double temps : {1.0, 0.001, 1.999}) {
        SCOPED_TRACE(temps);
        Session clic;
        Session frappe;
        // Both sessions start from the same signal and the same exponent, 9 for 2^9 = 512, so any
        // later difference comes from the click or the typing.
        for (Session* s : {&clic, &frappe}) {
            s->ouvrir(signal);
            s->fenetre().definirTexteChamp(Champ::Expo, QStringLiteral("9"));
        }
        clic.menu(QStringLiteral("Sonagramme1"));
        ASSERT_TRUE(clic.attendre());
        VueSonagramme& vue = clic.sonagramme().vue();
        const GeometrieSonagramme g = vue.geometrie();
        // The abscissa is cut to a whole pixel, so the time really under the pointer differs a
        // little from temps. The expected start is therefore computed from the time read back at
        // that pixel, which may be off by two pixels of a band 2 s wide.
        const QPoint p(static_cast<int>(AbscisseDeTemps(g, *vue.sonagramme(), temps)),
                       g.bandes[0].center().y());
        const double sousLePointeur = vue.pointSous(p)->temps;
        ASSERT_NEAR(sousLePointeur, temps, 2.0 * 2 / g.bandes[0].width());
        // Samples are numbered from 1, hence the + 1. Around 1 s the centre is near 8001 and the
        // start near 7745; near 0.001 s the start is held at 1, and near 1.999 s at 15489, the
        // last start that leaves 512 samples.
        const int32_t centre = static_cast<int32_t>(std::floor(sousLePointeur * 8000)) + 1;
        const QString attendu =
            QString::number(std::clamp(centre - 256, int32_t{1}, int32_t{16000 - 512 + 1}));
        QTest::mouseClick(&vue, Qt::LeftButton, {}, p);

        ChampTexte* ana1 = frappe.fenetre().champ(Champ::Ana1);
        // With the text selected, the first key replaces the old value instead of being inserted
        // into it.
        ana1->selectAll();
        QTest::keyClicks(ana1, attendu);

        EXPECT_EQ(clic.fenetre().texteChamp(Champ::Ana1), attendu);
        EXPECT_EQ(clic.champs(), frappe.champs());
        // Only one session opened the sonagram, so this also requires that opening it adds nothing
        // to the journal.
        EXPECT_EQ(clic.messagesJournal(), frappe.messagesJournal());
        EXPECT_EQ(clic.fenetre().barreEtat().textePanneau(1),
                  frappe.fenetre().barreEtat().textePanneau(1));
        // La bande de l'intervalle suit.
        EXPECT_EQ(vue.reperes().debutAna, clic.etat().DebutAna);
        EXPECT_EQ(vue.reperes().finAna, clic.etat().FinAna);
    }
}

TEST(FenetreSonagramme, LeRepereSuitLeDefilementEtLaLectureDitLePoint) {
    Session s;
    s.ouvrir(s.ecrire(QStringLiteral("son.wav"), SonPur(16000)));
    s.menu(QStringLiteral("Sonagramme1"));
    ASSERT_TRUE(s.attendre());
    VueSonagramme& vue = s.sonagramme().vue();
    EXPECT_EQ(vue.reperes().premiereVue, 1);
    s.fenetre().signaux().ScrollBar1->definirPosition(5000);
    // The scroll bar counts from 0 and samples from 1, hence 5001. The last sample shown is
    // included, so the view covers LargeurVue1 + 1 of them.
    EXPECT_EQ(vue.reperes().premiereVue, 5001);
    EXPECT_EQ(vue.reperes().derniereVue, 5001 + s.etat().LargeurVue1);

    // Sous le pointeur : la raie de 1000 Hz, à 0 dB près de −6 dB de pleine échelle.
    const GeometrieSonagramme g = vue.geometrie();
    const QRect& b = g.bandes[0];
    // Bin of the 1000 Hz line: 1000 × 256 / 8000 = 32. Adding 0.5 aims at the middle of the bin's
    // height rather than at its edge.
    const double k = 1000.0 * vue.sonagramme()->reglages.taille / 8000;
    const int y = static_cast<int>(OrdonneeDeCase(g, *vue.sonagramme(), 0, k + 0.5));
    QMouseEvent survol(QEvent::MouseMove, QPointF(b.center().x(), y),
                       vue.mapToGlobal(QPointF(b.center().x(), y)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    // Sent directly, the event is handled before the call returns, so the reading can be checked
    // at once and the real pointer plays no part.
    QCoreApplication::sendEvent(&vue, &survol);
    EXPECT_TRUE(s.sonagramme().lecture().startsWith(QStringLiteral("Canal 1 : ")))
        << s.sonagramme().lecture().toStdString();
    // An amplitude of 10000 out of 32768 is 20·log10(0.305), about -10.3 dB. The text is matched
    // up to the decimal comma, which leaves the tenths free.
    EXPECT_TRUE(s.sonagramme().lecture().contains(QStringLiteral(" ; 1000 Hz ; -10,")))
        << s.sonagramme().lecture().toStdString();
}

TEST(FenetreSonagramme, UnAutreSignalOuLaFermetureAnnulentLeCalcul) {
    Session s;
    // Le plus grand signal, trames de 64 au pas de 8 : un long calcul.
    const QString grand = s.ecrire(QStringLiteral("grand.wav"), SonPur(524288, 44100, 440, 2));
    const QString petit = s.ecrire(QStringLiteral("petit.wav"), SonPur(4000));
    s.ouvrir(grand);
    // A copy of the settings: changing it has no effect until it is handed to choisir. It is used
    // again for the second long calculation below.
    ReglagesSonagramme r = s.sonagramme().reglages();
    r.taille = 64;
    r.pas = 8;
    s.sonagramme().choisir(r);
    s.menu(QStringLiteral("Sonagramme1"));
    // No event is processed between the menu and this line, and (524288 - 64) / 8 + 1 = 65529
    // frames per channel leave the work far from done. Without a calculation in progress the rest
    // would not test a cancellation.
    ASSERT_TRUE(s.sonagramme().calcul().enCours());
    s.ouvrir(petit);
    // Le nouveau signal est calculé ; rien de l'ancien n'arrive après.
    ASSERT_TRUE(s.attendre());
    EXPECT_EQ(s.sonagramme().vue().sonagramme()->nbEch, 4000);
    // Gives a late result of the abandoned calculation up to 20 passes of the event loop to show
    // up and replace the new one.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(s.sonagramme().vue().sonagramme()->nbEch, 4000);

    s.ouvrir(grand);
    s.sonagramme().choisir(r);
    ASSERT_TRUE(s.sonagramme().calcul().enCours());
    s.sonagramme().close();
    // Checked without processing events: the calculation must already be stopped when close
    // returns.
    EXPECT_FALSE(s.sonagramme().calcul().enCours());
    EXPECT_FALSE(s.sonagramme().jauge().isVisible());
    // Rouverte, elle calcule de nouveau.
    s.menu(QStringLiteral("Sonagramme1"));
    EXPECT_TRUE(s.sonagramme().calcul().enCours());
    // Closing again stops the calculation just restarted, so none is running when the session is
    // destroyed.
    s.sonagramme().close();
}

TEST(FenetreSonagramme, SignalPlusCourtQueLaTrame) {
    Session s;
    s.ouvrir(s.ecrire(QStringLiteral("court.wav"), SonPur(100)));
    s.menu(QStringLiteral("Sonagramme1"));
    // 100 samples cannot fill the 256-sample frame chosen at 8000 Hz, so no calculation starts and
    // a message takes the place of the image.
    EXPECT_FALSE(s.sonagramme().calcul().enCours());
    EXPECT_EQ(s.sonagramme().vue().sonagramme(), nullptr);
    EXPECT_EQ(s.sonagramme().message(),
              QStringLiteral("Aucune trame : le signal a moins de 256 échantillons"));
    // Des trames de 64 : un sonagramme de ⌊(100 − 64) / 16⌋ + 1 = 3 trames.
    ReglagesSonagramme r = s.sonagramme().reglages();
    r.taille = 64;
    r.pas = 16;
    // New settings are enough to start the calculation while the window is open; the menu is not
    // needed again. The message must then be cleared.
    s.sonagramme().choisir(r);
    ASSERT_TRUE(s.attendre());
    EXPECT_EQ(s.sonagramme().vue().sonagramme()->trames, 3);
    EXPECT_EQ(s.sonagramme().message(), QString());
}

TEST(FenetreSonagramme, EnregistrerEnPngOuEnBmpACoteDuSignal) {
    Session s;
    const QString chemin = s.ecrire(QStringLiteral("voix.wav"), SonPur(8000));
    s.ouvrir(chemin);
    s.menu(QStringLiteral("Sonagramme1"));
    ASSERT_TRUE(s.attendre());
    const QString png = s.dossier.chemin(QStringLiteral("voix-sonagramme.png"));
    const QString bmp = s.dossier.chemin(QStringLiteral("voix.bmp"));
    // The answers are queued before any box opens and used up in this order, one for each of the
    // three triggers below.
    s.dialogues.choisirFichier(png);
    s.dialogues.choisirFichier(bmp);
    s.dialogues.choisirFichier(s.dossier.chemin(QStringLiteral("voix.jpg")));
    auto* enregistrer = s.sonagramme().findChild<QAction*>(QStringLiteral("Enregistrer1"));
    ASSERT_NE(enregistrer, nullptr);
    for (int i = 0; i < 3; ++i) {
        enregistrer->trigger();
    }
    // Guards the access to boites[0]. The first box must propose the signal's name followed by
    // -sonagramme, in the signal's folder.
    ASSERT_GE(s.dialogues.boites.size(), 1);
    EXPECT_EQ(s.dialogues.boites[0].parametres.fichierInitial, png);
    EXPECT_EQ(s.dialogues.boites[0].parametres.suffixeDefaut, QStringLiteral("png"));
    // Reads the first bytes, to judge the format by the content and not by the extension. A file
    // that cannot be opened gives an empty array, so the comparison fails cleanly.
    const auto debut = [](const QString& nom) {
        QFile f(nom);
        return f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
    };
    EXPECT_EQ(debut(png), QByteArray("\x89PNG", 4));
    EXPECT_EQ(debut(bmp).left(2), QByteArray("BM"));
    EXPECT_FALSE(QFile::exists(s.dossier.chemin(QStringLiteral("voix.jpg"))));
    // The full list in order: two confirmations, then the refusal of .jpg, which names the file.
    EXPECT_EQ(s.dialogues.avertissements(),
              (QStringList{QStringLiteral("Sonagramme enregistré sous le nom ") + png,
                           QStringLiteral("Sonagramme enregistré sous le nom ") + bmp,
                           QStringLiteral("Le sonagramme s'enregistre en PNG (.png) ou en BMP "
                                          "(.bmp) : ") +
                               s.dossier.chemin(QStringLiteral("voix.jpg")) +
                               QStringLiteral(" n'a pas été écrit")}));
    QImage relue(png);
    EXPECT_EQ(relue.size(), s.sonagramme().vue().size());

    // Un fichier présent : la question d'écrasement ; Non le laisse intact.
    s.dialogues.oublier();
    QFile::remove(bmp);
    // The temporary QFile creates an empty file and closes it at the end of the statement. A size
    // still 0 after the answer No proves that nothing was written, since a BMP is never empty.
    QFile(bmp).open(QIODevice::WriteOnly);
    s.dialogues.choisirFichier(bmp);
    s.dialogues.repondreNon();
    enregistrer->trigger();
    EXPECT_EQ(s.dialogues.questions(),
              QStringList{QStringLiteral("Voulez vous écraser ") + bmp + QStringLiteral("?")});
    EXPECT_EQ(QFileInfo(bmp).size(), 0);
    // The journal still holds the PNG saved earlier: forgetting the dialogs does not touch it.
    EXPECT_TRUE(
        s.messagesJournal().contains(QStringLiteral(" : enregistrement du sonagramme ") + png));
}

} // namespace
