#include "common/erreur_signalee.h"
#include "mainwindow/barre_defilement.h"

#include <QTest>
#include <gtest/gtest.h>

// Le code qui change la position lance le gestionnaire aussitôt, une fois, et
// jamais pour la même valeur ; un maximum sous le minimum est refusé.
TEST(BarreDefilement, GestionnaireImbriqueEtBornes) {
    BarreDefilement barre(QStringLiteral("ScrollBar1"), nullptr);
    std::vector<int> vues;
    barre.surChangement = [&] { vues.push_back(barre.value()); };
    barre.definirMaximum(1000);
    barre.definirPosition(500);
    barre.definirPosition(500);
    barre.definirMaximum(200); // ramène la position au maximum
    barre.definirMaximum(300);
    EXPECT_EQ(vues, (std::vector<int>{500, 200}));
    EXPECT_THROW(barre.definirMaximum(-1), ErreurSignalee);
    EXPECT_EQ(barre.maximum(), 300);
    barre.definirPasPage(0);
    EXPECT_EQ(barre.pageStep(), 1);
    barre.definirPasPage(52428);
    EXPECT_EQ(barre.pageStep(), 32767);
}

// Au clavier, la flèche droite avance et la flèche gauche recule, comme les flèches de
// la barre (Qt 6.4 les inverse) ; la barre prend le focus par tabulation et par clic.
TEST(BarreDefilement, FlechesDuClavierDansLeSensDeLaBarre) {
    BarreDefilement barre(QStringLiteral("ScrollBar1"), nullptr);
    barre.definirPosition(50);
    QTest::keyClick(&barre, Qt::Key_Right);
    EXPECT_EQ(barre.value(), 51);
    QTest::keyClick(&barre, Qt::Key_Left);
    QTest::keyClick(&barre, Qt::Key_Left);
    EXPECT_EQ(barre.value(), 49);
    QTest::keyClick(&barre, Qt::Key_End);
    EXPECT_EQ(barre.value(), 100);
    EXPECT_EQ(barre.focusPolicy(), Qt::StrongFocus);
}
