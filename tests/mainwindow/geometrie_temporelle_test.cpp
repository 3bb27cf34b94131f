#include "common/toile.h"
#include "mainwindow/geometrie_temporelle.h"

#include <QImage>
#include <gtest/gtest.h>
#include <random>

namespace {

const QColor Rouge(255, 0, 0);

TEST(GeometrieTemporelle, OrdonneeArrondieAuPair) {
    struct Cas {
        int32_t s;
        int h;
        int32_t crete;
        int64_t y;
    };
    const Cas table[] = {
        {1000, 41, 1000, 0},
        {0, 41, 1000, 41},
        {-1000, 41, 1000, 82},
        {500, 41, 1000, 20},  // 20,5 → 20
        {-500, 41, 1000, 62}, // 61,5 → 62
        {500, 43, 1000, 22},  // 21,5 → 22
        {3, 41, 7, 23},       // 41 − 17,57
        {0, 41, 0, 41},       // crête nulle : échelle 1, ligne médiane
        {-1, 41, 0, 82},
        {INT32_MIN, 1000, 1, 1000 + 2147483648LL * 1000}, // produit exact en 64 bits
        {8388607, 60, 8388607, 0},
    };
    for (const Cas& c : table) {
        EXPECT_EQ(OrdonneeEchantillon(c.s, c.h, c.crete), c.y) << c.s << " " << c.h;
    }
}

TEST(GeometrieTemporelle, BandeSelonLesBordsDeLIntervalle) {
    struct Cas {
        int32_t v, debut, fin;
        bool visible;
        int gauche, droite;
    };
    const Cas table[] = {
        {0, 1, 100, true, 10, 109},     // colonnes 10 à 108
        {0, 1, 512, true, 10, 371},     // jusqu'à la colonne 370
        {0, 1, 362, true, 10, 371},     // dernière trame montrée : bande jusqu'au bout
        {0, 1, 361, true, 10, 370},     // une colonne avant celle de la trame 361
        {100, 150, 300, true, 59, 209}, // intervalle à l'intérieur
        {100, 50, 1000, true, 10, 371}, // intervalle qui couvre la vue
        {0, 363, 900, false, 372, 371}, // à droite de la vue
        {600, 1, 512, false, 10, 521},  // à gauche de la vue
        {0, 362, 900, true, 371, 371},  // ne touche que la dernière trame : vide
    };
    for (const Cas& c : table) {
        const BandeAnalyse b = CalculerBande(c.v, 361, c.debut, c.fin);
        EXPECT_EQ(b.visible, c.visible) << c.v << " " << c.debut << " " << c.fin;
        if (b.visible) {
            EXPECT_EQ(b.gauche, c.gauche) << c.v << " " << c.debut << " " << c.fin;
            EXPECT_EQ(b.droite, c.droite) << c.v << " " << c.debut << " " << c.fin;
        }
    }
}

TEST(GeometrieTemporelle, SegmentEnColonnesIdentiqueALaLigneDeLaToile) {
    std::mt19937 hasard(12345);
    std::uniform_int_distribution<int> ordonnee(-400, 500);
    for (int essai = 0; essai < 2000; ++essai) {
        const int y0 = essai < 40 ? essai % 7 : ordonnee(hasard);
        const int y1 = essai < 40 ? essai / 7 : ordonnee(hasard);
        QImage ligne(8, 100, QImage::Format_RGB32);
        ligne.fill(Qt::white);
        QImage colonnes = ligne;
        Toile t1(ligne);
        t1.couleurStylo(Rouge);
        t1.deplacerA(3, y0);
        t1.ligneVers(4, y1);
        Toile t2(colonnes);
        t2.couleurStylo(Rouge);
        TracerSegmentEnColonnes(t2, 3, y0, y1, 100);
        ASSERT_EQ(ligne, colonnes) << y0 << " → " << y1;
    }
}

TEST(GeometrieTemporelle, SegmentTresLointainBorneEtRogne) {
    QImage image(8, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    Toile t(image);
    t.couleurStylo(Rouge);
    TracerSegment(t, 3, 50, 1'000'000'000'000LL, 100);
    TracerSegment(t, 5, -3'000'000'000'000LL, 2'000'000'000'000LL, 100);
    for (int y = 0; y < 100; ++y) {
        EXPECT_EQ(image.pixelColor(3, y) == Rouge, y >= 50) << y;
        EXPECT_NE(image.pixelColor(4, y), Rouge) << y;
        // le milieu du segment tombe au-dessus de l'image : toute la colonne d'arrivée
        EXPECT_NE(image.pixelColor(5, y), Rouge) << y;
        EXPECT_EQ(image.pixelColor(6, y), Rouge) << y;
    }
}

} // namespace
