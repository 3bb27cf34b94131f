#include "mainwindow/entier_valide.h"
#include "mainwindow/progression.h"
#include "support/dialogues_script.h"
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

TEST(EntierValide, ChiffresSeulsEtUneSeuleBoite) {
    struct Cas {
        const char* texte;
        bool valide;
    };
    const Cas cas[] = {{"", true},    {"007", true}, {"2147483648999", true}, {"12a4", false},
                       {"-5", false}, {" 5", false}, {"1,5", false},          {"a b c", false}};
    for (const Cas& c : cas) {
        DialoguesScript dialogues;
        EXPECT_EQ(EntierValide(QString::fromUtf8(c.texte), dialogues), c.valide) << c.texte;
        EXPECT_EQ(
            dialogues.avertissements(),
            c.valide ? QStringList{}
                     : QStringList{QStringLiteral("Entrer une expression valide de nombre entier")})
            << c.texte;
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
