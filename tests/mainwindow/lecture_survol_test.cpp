/*
 * Checks the text read under the pointer in the time and frequency views, and its delivery as a
 * tooltip. The first two tests call the reading functions directly on a state filled by hand,
 * changing a few fields between calls, so later expectations depend on the earlier assignments.
 * The last one sends a help event to the real window and reads back the tooltip text.
 */
#include "fourier/phase_table.h"
#include "mainwindow/lecture_survol.h"
#include "support/programme_test.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {
// The samples are ramps, j on channel 1 and -j on channel 2, so each expected value also names its
// frame. Frames count from 1, hence index 0 stays unset.
std::unique_ptr<EtatAnalyse> EtatStereo() {
    auto etat = std::make_unique<EtatAnalyse>();
    etat->SignalValide = true;
    etat->NbVoies = 2;
    etat->NbPoints = 1000;
    etat->LargeurVue1 = 361;
    etat->DebutVue = 99;
    RemplirTableCos(etat->TableCos);
    for (int j = 1; j <= 1000; ++j) {
        etat->Canal1[static_cast<std::size_t>(j)] = j;
        etat->Canal2[static_cast<std::size_t>(j)] = -j;
    }
    return etat;
}
} // namespace

TEST(LectureSurvol, TrameEtEchantillonsSousLePointeur) {
    auto etat = EtatStereo();
    // Column 10 shows frame DebutVue + 1, so column x reads frame DebutVue + x - 9: 99 + 10 - 9 =
    // 100, and 99 + 371 - 9 = 461 at the last column.
    EXPECT_EQ(SurvolTemps(*etat, 10), QStringLiteral("Trame 100\ncanal 1 : 100\ncanal 2 : -100"));
    EXPECT_EQ(SurvolTemps(*etat, 371), QStringLiteral("Trame 461\ncanal 1 : 461\ncanal 2 : -461"));
    EXPECT_TRUE(SurvolTemps(*etat, 9).isEmpty());
    EXPECT_TRUE(SurvolTemps(*etat, 372).isEmpty());
    etat->DebutVue = 900; // trames au-delà de la fin du signal
    EXPECT_EQ(SurvolTemps(*etat, 109),
              QStringLiteral("Trame 1000\ncanal 1 : 1000\ncanal 2 : -1000"));
    EXPECT_TRUE(SurvolTemps(*etat, 110).isEmpty());
    etat->NbVoies = 1;
    EXPECT_EQ(SurvolTemps(*etat, 10), QStringLiteral("Trame 901\ncanal 1 : 901"));
    etat->SignalValide = false;
    EXPECT_TRUE(SurvolTemps(*etat, 10).isEmpty());
}

TEST(LectureSurvol, CaseLaPlusProcheEtSesValeurs) {
    auto etat = EtatStereo();
    etat->LongAna = 64;
    etat->IndiceZero = 31;
    etat->FreqEchant = 8000;
    etat->Spectre1Re[31] = 2.5f;
    etat->Spectre2Re[32] = 0;
    etat->Spectre2Im[32] = -1;
    // N = 64 : cinq pixels par case, indice 0 en x = 35, indice 31 (0 Hz) au centre x = 190.
    // Les cases sont numérotées avec leur signe depuis la fréquence nulle.
    EXPECT_EQ(SurvolFrequence(*etat, 1, 190, 381, 31),
              QStringLiteral("Case 0 : 0 Hz\nréel : 2,5\nimaginaire : 0\nmodule : 2,5\nphase : "
                             "0,005 rad"));
    // The nearest case wins: (37 - 35) / 5 = 0.4 rounds to index 0, case 0 - 31 = -31, at -31 ×
    // 8000 / 64 = -3875 Hz. One pixel further, 0.6 rounds to index 1.
    EXPECT_TRUE(
        SurvolFrequence(*etat, 1, 37, 381, 31).startsWith(QStringLiteral("Case -31 : -3875 Hz")));
    EXPECT_TRUE(
        SurvolFrequence(*etat, 1, 38, 381, 31).startsWith(QStringLiteral("Case -30 : -3750 Hz")));
    EXPECT_TRUE(
        SurvolFrequence(*etat, 1, 350, 381, 31).startsWith(QStringLiteral("Case +32 : 4000 Hz")));
    // Half a case past either end there is no text: x = 32 rounds to index -1, and x = 353 gives
    // 63.6, thus index 64 when the last is 63.
    EXPECT_TRUE(SurvolFrequence(*etat, 1, 32, 381, 31).isEmpty());
    EXPECT_TRUE(SurvolFrequence(*etat, 1, 353, 381, 31).isEmpty());
    EXPECT_EQ(SurvolFrequence(*etat, 2, 195, 381, 31),
              QStringLiteral("Case +1 : 125 Hz\nréel : 0\nimaginaire : -1\nmodule : 1\nphase : "
                             "-1,575 rad"));
    etat->NbVoies = 1;
    EXPECT_TRUE(SurvolFrequence(*etat, 2, 195, 381, 31).isEmpty());
    etat->LongAna = 4096;
    etat->IndiceZero = 2047;
    etat->FreqEchant = 44100;
    // 361 cases d'un pixel : le bord gauche est à 180 cases de la fréquence nulle.
    EXPECT_TRUE(SurvolFrequence(*etat, 1, 10, 381, 2047)
                    .startsWith(QStringLiteral("Case -180 : -1938 Hz")));
    etat->Spectre1Im[2047 + 512] = -8000;
    etat->FreqEchant = 8000; // son pur de 1000 Hz, case 512 au centre de la vue
    // The last argument is the index shown at the centre, x = 190; here 512 × 8000 / 4096 = 1000
    // Hz.
    EXPECT_EQ(SurvolFrequence(*etat, 1, 190, 381, 2047 + 512),
              QStringLiteral("Case +512 : 1000 Hz\nréel : 0\nimaginaire : -8000\nmodule : 8000\n"
                             "phase : -1,575 rad"));
}

TEST(LectureSurvol, InfobulleSansToucherALaBarreDEtat) {
    ProgrammeTest programme;
    auto etat = EtatStereo();
    EtatAnalyse& e = programme.etat();
    e.SignalValide = true;
    e.NbVoies = 1;
    e.NbPoints = 1000;
    e.LargeurVue1 = 361;
    e.Canal1[5] = 42;
    QWidget* vue = programme.fenetre().findChild<QWidget*>(QStringLiteral("GraphTemp1"));
    const QString panneau1 = programme.fenetre().barreEtat().textePanneau(1);
    QHelpEvent survol(QEvent::ToolTip, QPoint(14, 20), vue->mapToGlobal(QPoint(14, 20)));
    // sendEvent delivers synchronously, so the tooltip text can be checked at once. Column 14 is
    // the fifth of the view, hence frame 5.
    QCoreApplication::sendEvent(vue, &survol);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Trame 5\ncanal 1 : 42"));
    EXPECT_EQ(programme.fenetre().barreEtat().textePanneau(1), panneau1);
    EXPECT_TRUE(programme.dialogues.boites.isEmpty());
}
