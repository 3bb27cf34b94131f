/*
 * Checks the graphical results window through the program object: creation, painting, scroll
 * ranges, return to the top-left corner, closing and the print notice. The tests write analysis
 * settings straight into the shared state, show or repaint the window, then read back the image
 * held in that state and the window's widgets. Painting redraws the image and maximises the
 * window, while showing fixes the scrollable size, so the order of state change, show and repaint
 * decides what a test sees.
 */
#include "support/programme_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// L'activation, puis la demande de peinture qu'elle poste, puis la peinture.
void TraiterEvenements() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

struct Resultats : ProgrammeTest {
    Resultats() {
        etat().LongAna = 4096;
        etat().FreqEchant = 44100;
        etat().NbVoies = 2;
    }
    TGraphResultat& graphe() { return programme->graphResultat(); }
    void montrer() {
        graphe().show();
        TraiterEvenements();
    }
    // repaint() paints before it returns, unlike update(), so a test can check the image and the
    // scroll bars on its next line.
    void peindre() { graphe().boiteDessin()->repaint(); }
};

TEST(FenetreResultats, CreeeCacheeAvecSonTitreEtSonMenu) {
    Resultats r;
    TGraphResultat& g = r.graphe();
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(g.objectName(), QStringLiteral("GraphResultat"));
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Résultats graphiques"));
    EXPECT_EQ(g.menuBar()->objectName(), QStringLiteral("MenuGraph"));
    QStringList entrees;
    for (QAction* a : g.menuBar()->actions()) {
        EXPECT_EQ(a->menu(), nullptr); // commandes directement sur la barre
        entrees << a->objectName() + QLatin1Char('=') + a->text();
    }
    EXPECT_EQ(entrees,
              (QStringList{QStringLiteral("Fermer1=&Fermer"), QStringLiteral("Imprimer1=&Imprimer"),
                           QStringLiteral("Enregistrer1=&Enregistrer"),
                           QStringLiteral("EnregistrerPng1=Enregistrer en P&NG"),
                           QStringLiteral("CopierImage1=&Copier l'image"),
                           QStringLiteral("CopierValeurs1=Copier les &valeurs")}));
    EXPECT_EQ(g.defilement()->objectName(), QStringLiteral("ScrollBox1"));
    EXPECT_EQ(g.boiteDessin()->objectName(), QStringLiteral("PaintBox2"));
    EXPECT_TRUE(r.etat().ImageResultat.isNull());
}

TEST(FenetreResultats, PeintureRefaitLImageEtMaximise) {
    Resultats r;
    r.montrer();
    r.peindre();
    EXPECT_TRUE(r.graphe().isMaximized());
    // The image is N + 100 wide with a height that does not depend on N: 4096 + 100 = 4196 here,
    // 256 + 100 = 356 below.
    EXPECT_EQ(r.etat().ImageResultat.size(), QSize(4196, 658));
    // Revenue en taille normale, la fenêtre est maximisée à la peinture suivante ;
    // l'image suit le N du moment.
    r.graphe().showNormal();
    QCoreApplication::processEvents();
    r.etat().LongAna = 256;
    r.peindre();
    EXPECT_TRUE(r.graphe().isMaximized());
    EXPECT_EQ(r.etat().ImageResultat.size(), QSize(356, 658));
    // La boîte montre l'image à partir de son coin haut gauche.
    const QImage vue = r.graphe().boiteDessin()->grab().toImage();
    // The plot starts at x = 50 and zero frequency sits at index N/2 - 1, so N = 256 puts the line
    // at 50 + 127 = 177.
    EXPECT_EQ(vue.pixel(50 + 127, 150), qRgb(255, 0, 0)); // ligne de fréquence nulle
    EXPECT_EQ(vue.pixel(50, 14), qRgb(0, 0, 0));
}

TEST(FenetreResultats, PorteesFixeesALAffichage) {
    Resultats r;
    r.montrer();
    QScrollArea* vue = r.graphe().defilement();
    QWidget* boite = r.graphe().boiteDessin();
    // The box needs N + 110 by 700 but grows to fill a larger viewport, hence the maximum.
    EXPECT_EQ(boite->width(), qMax(4096 + 110, vue->viewport()->width()));
    EXPECT_EQ(boite->height(), qMax(700, vue->viewport()->height()));
    EXPECT_EQ(vue->horizontalScrollBar()->maximum(), 4206 - vue->viewport()->width());
    // N change pendant que la fenêtre reste visible : la portée ne suit pas.
    r.etat().LongAna = 128;
    r.peindre();
    QCoreApplication::processEvents();
    EXPECT_EQ(boite->width(), 4206);
    // Cachée puis remontrée : la portée suit le nouveau N.
    r.graphe().close();
    EXPECT_FALSE(r.graphe().isVisible());
    r.montrer();
    // 128 + 110 = 238. The minimum width is read because the actual width may be stretched to a
    // wider viewport.
    EXPECT_EQ(boite->minimumWidth(), 238);
}

TEST(FenetreResultats, ActivationRameneLaVueEnHautAGauche) {
    Resultats r;
    r.montrer();
    r.peindre();
    QScrollArea* vue = r.graphe().defilement();
    vue->horizontalScrollBar()->setValue(1500);
    r.peindre();
    EXPECT_EQ(vue->horizontalScrollBar()->value(), 1500); // sans activation, la vue reste
    // The call raises GrapheActive; the next paint moves both scroll bars to 0 and lowers the
    // flag, so that later paints leave the user's position alone.
    r.graphe().FormActivate();
    EXPECT_TRUE(r.etat().GrapheActive);
    r.peindre();
    EXPECT_EQ(vue->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(vue->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(r.etat().GrapheActive);
    // Aller à la fenêtre principale puis revenir : la peinture qui suit ramène la vue.
    vue->horizontalScrollBar()->setValue(900);
    // Activating a window that is already active brings no new activation event, so the main
    // window has to take over first.
    r.fenetre().activateWindow();
    TraiterEvenements();
    r.graphe().activateWindow();
    TraiterEvenements();
    EXPECT_TRUE(r.graphe().isActiveWindow());
    EXPECT_EQ(vue->horizontalScrollBar()->value(), 0);
}

TEST(FenetreResultats, FermerNeFaitQueCacher) {
    Resultats r;
    r.montrer();
    r.peindre();
    // The copy keeps its pixels even if the state's image is redrawn, so the comparison below
    // shows that closing left the result intact.
    const QImage image = r.etat().ImageResultat;
    r.graphe().findChild<QAction*>(QStringLiteral("Fermer1"))->trigger();
    EXPECT_FALSE(r.graphe().isVisible());
    EXPECT_EQ(r.etat().ImageResultat, image);
    EXPECT_EQ(r.programme->demandesDeFin(), 0);
    EXPECT_TRUE(r.fenetre().isVisible());
}

TEST(FenetreResultats, ImprimerMontreLaNoticeAvecLeNomDeBase) {
    Resultats r;
    r.etat().NomBase = QStringLiteral("/donnees/essai");
    // The window has not been shown and no image has been drawn: the notice needs no more than
    // NomBase, to which .bmp is added.
    r.graphe().findChild<QAction*>(QStringLiteral("Imprimer1"))->trigger();
    EXPECT_EQ(r.dialogues.avertissements(),
              QStringList{QStringLiteral(
                  "L'impression directe n'est pas incluse dans cette version. Pour imprimer, "
                  "cliquer sur \"Enregistrer\" puis ouvrer le fichier /donnees/essai.bmp dans MS "
                  "Paint ou dans votre logiciel de dessin préféré pour l'imprimer.")});
}

} // namespace
