#include "common/erreur_signalee.h"
#include "mainwindow/barre_defilement.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

// Le code qui change la position lance le gestionnaire aussitôt, une fois, et
// jamais pour la même valeur ; un maximum sous le minimum est refusé.
TEST(BarreDefilement, GestionnaireImbriqueEtBornes) {
    BarreDefilement barre(QStringLiteral("ScrollBar1"), nullptr);
    std::vector<int> vues;
    QObject::connect(&barre, &BarreDefilement::positionChangee,
                     [&] { vues.push_back(barre.value()); });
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

namespace {

// Rectangle du curseur tel que le style le place et que la souris le saisit.
struct BarreMesuree : BarreDefilement {
    using BarreDefilement::BarreDefilement;
    QRect curseur() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                       this);
    }
};

} // namespace

// Le curseur garde sa taille quel que soit le pas de page, et un clic dans le rail avance
// toujours d'une page.
TEST(BarreDefilement, CurseurDeTailleFixeEtPasDePageInchange) {
    BarreMesuree barre(QStringLiteral("ScrollBar2"), nullptr);
    barre.setGeometry(0, 0, 257, 17);
    barre.definirMaximum(4096);
    barre.definirPasPage(1);
    const int largeur = barre.curseur().width();
    EXPECT_GT(largeur, 0);
    EXPECT_LT(largeur, 40);
    for (const int pas : {361, 3735, 32767}) {
        barre.definirPasPage(pas);
        EXPECT_EQ(barre.curseur().width(), largeur) << pas;
    }
    barre.definirPasPage(361);
    barre.show();
    QTest::mouseClick(&barre, Qt::LeftButton, {}, QPoint(barre.width() - 30, 8));
    EXPECT_EQ(barre.value(), 361);
}
