#include "mainwindow/boite_dessin.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Une repeinture immédiate venue d'ailleurs (la jauge de la barre d'état peint toute la
// fenêtre en attente) peut montrer la boîte en plein tracé : l'écran doit pourtant finir
// par montrer le tracé achevé.
TEST(EcranAJour, LaBoiteMontreLeTraceAcheveMemeApresUnePeintureEnCours) {
    BoiteDessin boite(QStringLiteral("GraphTemp1"));
    boite.resize(381, 84);
    boite.show();
    QCoreApplication::processEvents();
    {
        ToileDeBoite toile = boite.toile();
        toile.deplacerA(10, 40);
        toile.ligneVers(100, 40);
        boite.repaint(); // peinture au milieu du tracé
        toile.ligneVers(300, 10);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(boite.ecranAJour());
    boite.effacer();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boite.ecranAJour());
}
