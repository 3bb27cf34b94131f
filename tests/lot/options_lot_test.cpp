#include "lot/options_lot.h"
#include "support/impression_qt.h"

#include <gtest/gtest.h>

TEST(OptionsLot, ArgumentsReconnusEtRefuses) {
    QString erreur;
    auto o =
        LireOptionsLot({QStringLiteral("--debut"), QStringLiteral("5"),
                        QStringLiteral("--exposant"), QStringLiteral("10"), QStringLiteral("--csv"),
                        QStringLiteral("a.csv"), QStringLiteral("--bmp"), QStringLiteral("a.bmp"),
                        QStringLiteral("--ecraser"), QStringLiteral("son.wav")},
                       erreur);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->signal, QStringLiteral("son.wav"));
    EXPECT_EQ(o->debut, QStringLiteral("5"));
    EXPECT_EQ(o->exposant, QStringLiteral("10"));
    EXPECT_EQ(o->csv, QStringLiteral("a.csv"));
    EXPECT_EQ(o->bmp, QStringLiteral("a.bmp"));
    EXPECT_TRUE(o->ecraser);

    ASSERT_TRUE(LireOptionsLot({QStringLiteral("--aide")}, erreur));
    // Après « -- », un nom qui ressemble à une option est le signal.
    o = LireOptionsLot(
        {QStringLiteral("--ecraser"), QStringLiteral("--"), QStringLiteral("--aide")}, erreur);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->signal, QStringLiteral("--aide"));
    EXPECT_FALSE(o->aide);
    EXPECT_TRUE(o->ecraser);
    struct Cas {
        QStringList arguments;
        const char* debutErreur;
    };
    const Cas refus[] = {
        {{}, "Fichier signal manquant"},
        {{QStringLiteral("--debut")}, "Valeur manquante après --debut"},
        {{QStringLiteral("--vite"), QStringLiteral("a.wav")}, "Option inconnue : --vite"},
        {{QStringLiteral("a.wav"), QStringLiteral("b.wav")}, "Un seul fichier signal"},
        {{QStringLiteral("--"), QStringLiteral("a.wav"), QStringLiteral("--")},
         "Un seul fichier signal"},
        {{QStringLiteral("--csv"), QStringLiteral("x"), QStringLiteral("--csv"),
          QStringLiteral("y"), QStringLiteral("a.wav")},
         "Option donnée deux fois : --csv"},
    };
    for (const Cas& c : refus) {
        EXPECT_FALSE(LireOptionsLot(c.arguments, erreur)) << c.debutErreur;
        EXPECT_TRUE(erreur.startsWith(QString::fromUtf8(c.debutErreur))) << erreur.toStdString();
    }
}
