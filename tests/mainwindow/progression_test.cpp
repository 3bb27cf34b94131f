#include "mainwindow/progression.h"
#include "support/programme_test.h"

#include <gtest/gtest.h>

TEST(TexteProgression, BarreEtPourcentageArrondisAuPair) {
    struct Cas {
        float fraction;
        const char* attendu;
    };
    const Cas cas[] = {
        {0.0f, "lues : :__________ 0 %"},
        {0.05f, "lues : :__________ 5 %"},
        {0.125f, "lues : :*_________ 12 %"},
        {0.15f, "lues : :**________ 15 %"},
        {0.25f, "lues : :**________ 25 %"},
        {0.5f, "lues : :*****_____ 50 %"},
        {0.95f, "lues : :********** 95 %"},
        {1.0f, "lues : :********** 100 %"},
        {1.1f, "lues : : 110 %"},
        {-0.2f, "lues : : -20 %"},
        {-0.05f, "lues : :__________ -5 %"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TexteProgression(QStringLiteral("lues :"), c.fraction).toStdString(), c.attendu)
            << c.fraction;
    }
}

TEST(AfficherProgression, RepeintSeulementQuandLeTexteChange) {
    ProgrammeTest programme;
    BarreEtat& barre = programme.fenetre().barreEtat();
    const long avant = barre.repeintures();
    const int n = 524288;
    for (int j = 1; j <= n; ++j) {
        barre.afficherProgression(QStringLiteral("lues :"), static_cast<float>(j) / n);
    }
    EXPECT_LE(barre.repeintures() - avant, 101);
    EXPECT_EQ(barre.textePanneau(1), QStringLiteral("lues : :********** 100 %"));
}
