#include "app/apres_exposition.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

// L'ouverture demandée au démarrage attend que la fenêtre soit exposée, et ne part qu'une fois.
TEST(ApresPremiereExposition, AttendLaFenetreExposeeEtNeLanceQuUneFois) {
    QWidget fenetre;
    fenetre.resize(200, 100);
    fenetre.show();
    int appels = 0;
    bool exposeeAuLancement = false;
    ApresPremiereExposition(fenetre, [&] {
        ++appels;
        exposeeAuLancement = fenetre.windowHandle() && fenetre.windowHandle()->isExposed();
    });
    EXPECT_EQ(appels, 0); // jamais pendant l'appel : la boucle doit d'abord peindre
    EXPECT_TRUE(QTest::qWaitFor([&] { return appels > 0; }, 3000));
    EXPECT_TRUE(exposeeAuLancement);
    fenetre.hide();
    fenetre.show();
    QTest::qWait(1200);
    EXPECT_EQ(appels, 1);
}

// Une fenêtre détruite avant son exposition n'emporte pas l'action avec elle dans le vide.
TEST(ApresPremiereExposition, FenetreDetruiteAvantSansAction) {
    int appels = 0;
    {
        QWidget fenetre;
        fenetre.show();
        ApresPremiereExposition(fenetre, [&] { ++appels; });
    }
    QTest::qWait(1200);
    EXPECT_EQ(appels, 0);
}
