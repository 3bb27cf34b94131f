// Le détecteur de blocage des tests d'endurance : un fil de l'interface arrêté plus que le
// seuil fait échouer le test, une seule fois, avec la pile qui montre où il s'est arrêté ;
// une boucle d'événements qui tourne, boîtes modales comprises, ne le fait jamais.
#include "fiabilite/detecteur_blocage.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Hors ligne et nommée : la pile doit la montrer.
[[gnu::noinline]] void BloquerLeFilDeLInterface(std::chrono::milliseconds duree) {
    std::this_thread::sleep_for(duree);
    asm volatile("" ::: "memory"); // pas d'appel terminal : le cadre reste sur la pile
}

TEST(DetecteurBlocage, FilDeLInterfaceArreteCinqSecondesFaitEchouerLeTest) {
    DetecteurBlocage detecteur;
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
        {
            QTimer::singleShot(50, [] { BloquerLeFilDeLInterface(5s); });
            QTest::qWait(6000);
        },
        "fil de l'interface bloqué");
    EXPECT_EQ(detecteur.blocages(), 1);
    const std::string piles = detecteur.dernieresPiles();
    EXPECT_NE(piles.find("BloquerLeFilDeLInterface"), std::string::npos) << piles;
}

TEST(DetecteurBlocage, BoucleQuiTourneEtBoiteModaleNeSontPasUnBlocage) {
    DetecteurBlocage detecteur;
    // Une boîte modale ouverte 4 s : sa boucle imbriquée fait battre la minuterie.
    QMessageBox boite(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("x"));
    QTimer::singleShot(4000, &boite, [&boite] { boite.done(0); });
    boite.exec();
    QTest::qWait(500);
    EXPECT_EQ(detecteur.blocages(), 0);
}

TEST(DetecteurBlocage, LeTestQuiMeneBatEntreSesPas) {
    // Un pas qui ne rend pas la main à la boucle mais bat à chaque tour n'est pas bloqué.
    DetecteurBlocage detecteur;
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(100ms);
        detecteur.battre();
    }
    EXPECT_EQ(detecteur.blocages(), 0);
}

} // namespace
