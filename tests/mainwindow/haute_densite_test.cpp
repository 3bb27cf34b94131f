#include "mainwindow/boite_dessin.h"
#include "mainwindow/groupe_fourier.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/tsonagrix.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>

// Lancés aussi avec QT_SCALE_FACTOR=2 et 1.5 : les vues dessinent aux pixels de l'écran
// (rapport r), pas en pixels logiques agrandis. À r = 1, ce sont les vues d'aujourd'hui.
namespace {

const QColor Rouge(255, 0, 0);
const QColor Noir(0, 0, 0);

struct Densite {
    ProgrammeTest p;
    DossierWave dossier;

    TSonagrix& f() { return p.fenetre(); }
    BoiteDessin& boite(const char* nom) {
        return *f().findChild<BoiteDessin*>(QString::fromUtf8(nom));
    }
    qreal r() { return boite("GraphTemp1").devicePixelRatioF(); }

    // Signal mono de 2000 trames : un palier à +8000 (trames 1 à 999), puis 0 sauf une crête.
    void ouvrir() {
        DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
        for (int j = 1; j <= 2000; ++j) {
            d.echantillons.push_back(j < 1000 ? 8000 : j == 1500 ? 16000 : 0);
        }
        p.dialogues.choisirFichier(dossier.ecrire(QStringLiteral("palier.wav"), OctetsWave(d)));
        p.menu(QStringLiteral("Ouvrir1"));
        f().fourier().LanceTFR->click();
        QCoreApplication::processEvents();
    }
};

// Lignes de la colonne x qui ont la couleur donnée.
std::vector<int> Lignes(const QImage& image, int x, QColor couleur) {
    std::vector<int> l;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == couleur) {
            l.push_back(y);
        }
    }
    return l;
}

TEST(HauteDensite, ImageDeChaqueVueALaTailleDeLEcran) {
    Densite t;
    t.ouvrir();
    const qreal r = t.r();
    const QByteArray facteur = qgetenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(r, facteur.isEmpty() ? 1.0 : facteur.toDouble());
    for (const char* nom : {"GraphTemp1", "GraphTemp2", "Module1", "Phase1", "Module2", "Phase2"}) {
        const BoiteDessin& b = t.boite(nom);
        EXPECT_EQ(b.image().devicePixelRatio(), r) << nom;
        EXPECT_EQ(b.image().width(), static_cast<int>(std::ceil(b.width() * r))) << nom;
        EXPECT_EQ(b.image().height(), static_cast<int>(std::ceil(b.height() * r))) << nom;
    }
}

// Le palier est une ligne d'un pixel de l'écran, à la demi-hauteur de l'image moins
// 8000 / 16000 de celle-ci ; il va de la colonne de la trame 1 à celle de la trame 362.
TEST(HauteDensite, CourbeDUnPixelDeLEcran) {
    Densite t;
    t.ouvrir();
    const qreal r = t.r();
    const QImage& image = t.boite("GraphTemp1").image();
    const int h = image.height() / 2;
    for (int x = qRound(10 * r); x < qRound(371 * r); ++x) {
        EXPECT_EQ(Lignes(image, x, Rouge), std::vector<int>{h - h / 2}) << "colonne " << x;
    }
    // L'axe du module : une seule ligne de pixels, juste sous le zéro du module.
    const QImage& module = t.boite("Module1").image();
    EXPECT_EQ(Lignes(module, qRound(80 * r), Noir), std::vector<int>{module.height() / 2 + 1});
}

} // namespace
