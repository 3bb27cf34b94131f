/*
 * Tests the command-line batch against the interactive program. The main tests drive the window
 * through opening, transform and export, keep the bytes of its CSV and BMP files, then run the
 * batch on the same signal with matching options and require identical bytes. The others check the
 * exit codes, the messages and the files left on disk when a value, a signal or an output path is
 * refused. The last one starts the real executable as a separate process to show that it runs
 * without a display.
 */
#include "lot/execution_lot.h"
#include "support/fabrique_wave.h"
#include "support/fichiers_test.h"
#include "support/lot_test.h"
#include "support/programme_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Writes a 16-bit stereo file at 22050 Hz into the test folder and returns its path. Two channels
// make the comparisons cover both halves of the output.
QString SignalStereo(const DossierWave& dossier, const QString& nom, int trames) {
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 22050);
    d.echantillons = SignalTest(trames, 2);
    return dossier.ecrire(nom, OctetsWave(d));
}

} // namespace

// Le lot et la fenêtre, sur le même signal et le même intervalle, écrivent les mêmes octets.
TEST(ExecutionLot, MemesOctetsQueLaFenetre) {
    DossierWave dossier;
    const QString wav = SignalStereo(dossier, QStringLiteral("voix.wav"), 3000);

    ProgrammeTest p;
    // The answer to the file dialog has to be ready before the menu action that asks for it.
    p.dialogues.choisirFichier(wav);
    p.menu(QStringLiteral("Ouvrir1"));
    p.fenetre().definirTexteChamp(Champ::Ana1, QStringLiteral("17"));
    p.fenetre().definirTexteChamp(Champ::Expo, QStringLiteral("9"));
    // Stops here if the window did not accept the interval; comparing the files would then tell
    // nothing about the batch.
    ASSERT_EQ(p.etat().DebutAna, 17);
    ASSERT_EQ(p.etat().LongAna, 512);
    // The transform has to run before the two exports, which write its results.
    p.fenetre().findChild<QPushButton*>(QStringLiteral("LanceTFR"))->click();
    p.menu(QStringLiteral("Enregistrer2"));
    p.menu(QStringLiteral("ExporterBMP"));
    // Lets the pending events run before the save action of the result window is triggered.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    p.programme->graphResultat().findChild<QAction*>(QStringLiteral("Enregistrer1"))->trigger();
    const QString base = dossier.racine() + QStringLiteral("/voix");
    // The window names its files after the signal and puts them beside it. Their bytes are held in
    // memory as the reference for each batch run below.
    const QByteArray csvFenetre = LireFichier(base + QStringLiteral(".csv"));
    const QByteArray bmpFenetre = LireFichier(base + QStringLiteral(".bmp"));
    ASSERT_TRUE(QFile::exists(base + QStringLiteral(".csv")));
    ASSERT_TRUE(QFile::exists(base + QStringLiteral(".bmp")));

    // Uses other file names than the window did, so nothing already exists and --ecraser is not
    // needed.
    const Lot lot = ExecuterLotTest(
        {QStringLiteral("--debut"), QStringLiteral("17"), QStringLiteral("--exposant"),
         QStringLiteral("9"), QStringLiteral("--csv"), dossier.chemin(QStringLiteral("lot.csv")),
         QStringLiteral("--bmp"), dossier.chemin(QStringLiteral("lot.bmp")), wav});
    EXPECT_EQ(lot.code, LotReussi) << lot.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(LireFichier(dossier.chemin(QStringLiteral("lot.csv"))), csvFenetre);
    EXPECT_EQ(LireFichier(dossier.chemin(QStringLiteral("lot.bmp"))), bmpFenetre);

    // Signal donné par un chemin relatif : l'image nomme le chemin absolu, comme la fenêtre.
    const QString courant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.racine()));
    const Lot relatif =
        ExecuterLotTest({QStringLiteral("--debut"), QStringLiteral("17"),
                         QStringLiteral("--exposant"), QStringLiteral("9"), QStringLiteral("--bmp"),
                         QStringLiteral("relatif.bmp"), QStringLiteral("voix.wav")});
    // The current directory belongs to the whole process. It is put back before any check, so
    // later tests are not affected by the result of this one.
    QDir::setCurrent(courant);
    EXPECT_EQ(relatif.code, LotReussi) << relatif.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(LireFichier(dossier.chemin(QStringLiteral("relatif.bmp"))), bmpFenetre);
}

// Chaque fenêtre d'analyse, en décibels ou non : le lot (dans ses deux formes) écrit les
// octets de la fenêtre pour les mêmes choix du menu Analyse.
TEST(ExecutionLot, MemesOctetsQueLaFenetreAvecFenetreEtEchelle) {
    struct Cas {
        const char* menuFenetre;
        const char* nomFenetre;
        const char* menuEchelle;
        const char* nomEchelle;
    };
    // Pairs each menu entry with the option value that must mean the same thing. The scale
    // alternates between decibels and linear, so both are covered without running all ten
    // combinations.
    const Cas cas[] = {{"Hann1", "hann", "Decibels1", "db"},
                       {"Hamming1", "hamming", "Lineaire1", "lineaire"},
                       {"Blackman1", "blackman", "Decibels1", "db"},
                       {"BlackmanHarris1", "blackman-harris", "Lineaire1", "lineaire"},
                       {"Rectangulaire1", "rectangulaire", "Decibels1", "db"}};
    DossierWave dossier;
    const QString wav = SignalStereo(dossier, QStringLiteral("voix.wav"), 3000);
    const QString base = dossier.racine() + QStringLiteral("/voix");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nomFenetre);
        // Removes the files of the previous pass. Otherwise a window that failed to save would be
        // compared through stale bytes.
        QFile::remove(base + QStringLiteral(".csv"));
        QFile::remove(base + QStringLiteral(".bmp"));
        ProgrammeTest p;
        // The window and scale are chosen before the file is opened, so the test also requires
        // that opening keeps them.
        p.menu(QString::fromUtf8(c.menuFenetre));
        p.menu(QString::fromUtf8(c.menuEchelle));
        p.dialogues.choisirFichier(wav);
        p.menu(QStringLiteral("Ouvrir1"));
        p.fenetre().findChild<QPushButton*>(QStringLiteral("LanceTFR"))->click();
        p.menu(QStringLiteral("Enregistrer2"));
        p.menu(QStringLiteral("ExporterBMP"));
        QCoreApplication::processEvents();
        p.programme->graphResultat().findChild<QAction*>(QStringLiteral("Enregistrer1"))->trigger();
        const QByteArray csvFenetre = LireFichier(base + QStringLiteral(".csv"));
        const QByteArray bmpFenetre = LireFichier(base + QStringLiteral(".bmp"));
        // Two empty results would compare as equal, so the reference must hold something.
        ASSERT_FALSE(csvFenetre.isEmpty());
        ASSERT_FALSE(bmpFenetre.isEmpty());

        const QStringList choix = {QStringLiteral("--fenetre"), QString::fromUtf8(c.nomFenetre),
                                   QStringLiteral("--echelle"), QString::fromUtf8(c.nomEchelle)};
        const QString csv = dossier.chemin(QStringLiteral("lot.csv"));
        const QString bmp = dossier.chemin(QStringLiteral("lot.bmp"));
        // lot.csv and lot.bmp are reused on each pass, which is why --ecraser is given here.
        const Lot lot = ExecuterLotTest(choix + QStringList{QStringLiteral("--ecraser"),
                                                            QStringLiteral("--csv"), csv,
                                                            QStringLiteral("--bmp"), bmp, wav});
        EXPECT_EQ(lot.code, LotReussi) << lot.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(LireFichier(csv), csvFenetre);
        EXPECT_EQ(LireFichier(bmp), bmpFenetre);

        // One output folder for each analysis window, so this form needs no --ecraser. The test
        // does not create the folder itself. The files inside take the base name of the signal.
        const QString sorties = dossier.chemin(QString::fromUtf8(c.nomFenetre));
        const Lot parDossier =
            ExecuterLotTest(choix + QStringList{QStringLiteral("--images"),
                                                QStringLiteral("--dossier"), sorties, wav});
        EXPECT_EQ(parDossier.code, LotReussi)
            << parDossier.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(LireFichier(sorties + QStringLiteral("/voix.csv")), csvFenetre);
        EXPECT_EQ(LireFichier(sorties + QStringLiteral("/voix.bmp")), bmpFenetre);
    }
}

TEST(ExecutionLot, SansOptionEcritLeCsvSousLeNomDeBaseEtNeRemplaceRienSansEcraser) {
    DossierWave dossier;
    // The second dot matters: the base name stops at the first one, so essai.1.wav gives
    // essai.csv.
    const QString wav = SignalStereo(dossier, QStringLiteral("essai.1.wav"), 1000);
    const QString csv = dossier.chemin(QStringLiteral("essai.csv"));
    EXPECT_EQ(ExecuterLotTest({wav}).code, LotReussi);
    const QByteArray premier = LireFichier(csv);
    EXPECT_TRUE(premier.startsWith("Voies :;Canal 1;;Canal 2\r\n"));
    // Two heading lines, then one line for each bin. With 1000 frames the default exponent is 9,
    // hence 512 bins.
    EXPECT_EQ(premier.count('\n'), 2 + 512);

    // Cutting the file to 10 bytes marks it: a size still at 10 after the refusal proves that it
    // was not rewritten, and --ecraser must then bring back the full content.
    QFile::resize(csv, 10);
    const Lot refus = ExecuterLotTest({wav});
    EXPECT_EQ(refus.code, LotRefuse);
    ASSERT_EQ(refus.messages.size(), 1);
    EXPECT_TRUE(refus.messages[0].contains(QStringLiteral("existe déjà")));
    EXPECT_EQ(LireFichier(csv).size(), 10);
    EXPECT_EQ(ExecuterLotTest({QStringLiteral("--ecraser"), wav}).code, LotReussi);
    EXPECT_EQ(LireFichier(csv), premier);
}

TEST(ExecutionLot, ValeursRefuseesAvecLeMessageDeBorne) {
    DossierWave dossier;
    const QString wav = SignalStereo(dossier, QStringLiteral("s.wav"), 1000);
    struct Cas {
        QStringList arguments;
        const char* message;
    };
    // Without options the length is 512, so the last valid start is 1000 - 512 + 1 = 489. Starting
    // at 990 leaves 11 points, which allow an exponent of 3 at most. The last three cases fail
    // earlier, when the text is converted to a number, and give the same messages as the window.
    const Cas cas[] = {
        {{QStringLiteral("--debut"), QStringLiteral("746")},
         "Avec la longueur d'analyse demandée, la valeur du premier point doit être entre 1 et "
         "489"},
        {{QStringLiteral("--debut"), QStringLiteral("0")},
         "Avec la longueur d'analyse demandée, la valeur du premier point doit être entre 1 et "
         "489"},
        {{QStringLiteral("--debut"), QStringLiteral("990"), QStringLiteral("--exposant"),
          QStringLiteral("4")},
         "Avec le premier point choisi, la valeur de l'exposant doit être un nombre entier entre 1 "
         "et 3"},
        {{QStringLiteral("--exposant"), QStringLiteral("10")},
         "Avec le premier point choisi, la valeur de l'exposant doit être un nombre entier entre 1 "
         "et 9"},
        {{QStringLiteral("--exposant"), QStringLiteral("1a")},
         "Entrer une expression valide de nombre entier"},
        {{QStringLiteral("--debut"), QStringLiteral("")},
         "Entrer une expression valide de nombre entier"},
        {{QStringLiteral("--debut"), QStringLiteral("99999999999")},
         "'99999999999' n'est pas une valeur entière correcte"},
    };
    for (const Cas& c : cas) {
        const Lot lot = ExecuterLotTest(c.arguments + QStringList{wav});
        EXPECT_EQ(lot.code, LotRefuse) << c.message;
        // Comparing the whole list also requires that a refusal gives one message and no more.
        EXPECT_EQ(lot.messages, QStringList{QString::fromUtf8(c.message)});
    }
    // Checked before the successful run below, which does write this file.
    EXPECT_FALSE(QFile::exists(dossier.chemin(QStringLiteral("s.csv"))));
    // Premier point et exposant ensemble : le premier point est jugé avec l'exposant demandé.
    EXPECT_EQ(ExecuterLotTest({QStringLiteral("--debut"), QStringLiteral("745"),
                               QStringLiteral("--exposant"), QStringLiteral("8"), wav})
                  .code,
              LotReussi);
}

// Un signal d'une trame : l'exposant 0 que l'ouverture a choisi est gardé tel quel ; écrit
// autrement, il est jugé comme dans la fenêtre, qui le refuse.
TEST(ExecutionLot, ExposantNulDUnSignalDUneTrame) {
    DossierWave dossier;
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(1, 1);
    const QString wav = dossier.ecrire(QStringLiteral("une.wav"), OctetsWave(d));
    // "0" is the text that opening already put in place, so it changes nothing and is not judged.
    const Lot garde = ExecuterLotTest({QStringLiteral("--exposant"), QStringLiteral("0"), wav});
    EXPECT_EQ(garde.code, LotReussi);
    EXPECT_TRUE(garde.messages.isEmpty());
    // "00" has the same value but is a different text, so it goes through the range check. The
    // range from 1 to 0 is empty, so no exponent can pass. --ecraser rules out a refusal caused by
    // the file that the first run wrote.
    const Lot refus = ExecuterLotTest(
        {QStringLiteral("--ecraser"), QStringLiteral("--exposant"), QStringLiteral("00"), wav});
    EXPECT_EQ(refus.code, LotRefuse);
    EXPECT_EQ(refus.messages,
              QStringList{QStringLiteral("Avec le premier point choisi, la valeur de l'exposant "
                                         "doit être un nombre entier entre 1 et 0")});
}

TEST(ExecutionLot, SignalInutilisableOuEcritureImpossible) {
    DossierWave dossier;
    // Three channels make a well-formed file that the program does not accept, unlike the missing
    // file tested next.
    DescriptionWave d = DescriptionWave::Canonique(3, 16, 8000);
    d.echantillons = SignalTest(100, 3);
    const Lot troisCanaux =
        ExecuterLotTest({dossier.ecrire(QStringLiteral("trois.wav"), OctetsWave(d))});
    EXPECT_EQ(troisCanaux.code, LotRefuse);
    EXPECT_EQ(troisCanaux.messages,
              QStringList{QStringLiteral("Ce fichier a 3 canaux ; ce programme ne lit que les "
                                         "signaux mono et stéréo. Pour en garder les deux "
                                         "premiers : sox entree.wav sortie.wav remix 1 2")});
    const Lot absent = ExecuterLotTest({dossier.chemin(QStringLiteral("absent.wav"))});
    EXPECT_EQ(absent.code, LotRefuse);
    EXPECT_EQ(absent.messages, QStringList{QStringLiteral("Fichier introuvable.")});
    // A refused signal must not leave an output file behind.
    EXPECT_FALSE(QFile::exists(dossier.chemin(QStringLiteral("trois.csv"))));

    const QString wav = SignalStereo(dossier, QStringLiteral("s.wav"), 600);
    // The signal is valid but the folder pas/la does not exist. This must give the write failure
    // code, distinct from a refusal, so that a calling script can tell them apart.
    const Lot echec = ExecuterLotTest(
        {QStringLiteral("--csv"), dossier.chemin(QStringLiteral("pas/la/x.csv")), wav});
    EXPECT_EQ(echec.code, LotEchecEcriture);
    ASSERT_EQ(echec.messages.size(), 1);
    // Only the end of the message is compared; what comes before the reason is left free.
    EXPECT_TRUE(echec.messages[0].endsWith(QStringLiteral("Fichier introuvable.")));
}

TEST(ExecutionLot, ExecutableSansAffichage) {
    QProcess lot;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // Takes out the variables that could select a display, whatever the environment the tests run
    // in. The rest is kept, since the program may need it to start.
    environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environnement.remove(QStringLiteral("DISPLAY"));
    lot.setProcessEnvironment(environnement);
    lot.start(QStringLiteral(SONAGRIX_LOT), {QStringLiteral("--aide")});
    // The wait is limited to 30 seconds, so a blocked program fails the test instead of hanging
    // the whole run.
    ASSERT_TRUE(lot.waitForFinished(30000));
    EXPECT_EQ(lot.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(lot.readAllStandardOutput())
                    .startsWith(QStringLiteral("Usage : sonagrix-lot")));
    lot.start(QStringLiteral(SONAGRIX_LOT), {QStringLiteral("--inconnue")});
    ASSERT_TRUE(lot.waitForFinished(30000));
    // A wrong command line has its own exit code, different from the 0 given by the help.
    EXPECT_EQ(lot.exitCode(), 2);
    // Même une plateforme de fenêtres demandée, sur un serveur injoignable, ne l'arrête pas.
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environnement.insert(QStringLiteral("DISPLAY"), QStringLiteral(":999"));
    // QProcess keeps its own copy of the environment, so the changed one has to be set again
    // before the next start.
    lot.setProcessEnvironment(environnement);
    lot.start(QStringLiteral(SONAGRIX_LOT), {QStringLiteral("--aide")});
    ASSERT_TRUE(lot.waitForFinished(30000));
    // Checked as well as the exit code, which means nothing after a crash. Qt aborts the process
    // when a requested window platform cannot be started.
    EXPECT_EQ(lot.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lot.exitCode(), 0) << lot.readAllStandardError().toStdString();
}
