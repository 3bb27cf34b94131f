#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/geometrie_sonagramme.h"
#include "sonagramme/lecture_sonagramme.h"
#include "sonagramme/palette_sonagramme.h"
#include "sonagramme/png_rapide.h"
#include "sonagramme/rendu_sonagramme.h"
#include "sonagramme/trames.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sonagramme fait à la main : voies × trames × cases, toutes les puissances à p.
Sonagramme Uniforme(int voies, int32_t trames, int taille, int pas, double p) {
    Sonagramme s;
    s.reglages = {taille, pas, 90, FenetreAnalyse::Hann};
    s.voies = voies;
    s.freqEchant = 8000;
    s.trames = trames;
    s.cases = taille / 2 + 1;
    s.nbEch = (trames - 1) * pas + taille;
    s.puissances.assign(static_cast<std::size_t>(voies * trames * s.cases), p);
    return s;
}

double Puissance(double db) {
    return std::pow(10.0, db / 10);
}

QRgb Pixel(const QImage& image, const GeometrieSonagramme& g, int voie, int x, int yDepuisBas) {
    const QRect& b = g.bandes[static_cast<std::size_t>(voie)];
    return image.pixel(b.left() + x, b.top() + b.height() - 1 - yDepuisBas);
}

TEST(RenduSonagramme, TeintesDesNiveauxEtDeLaPalette) {
    const auto couleurs = TeintesDe(Palette::Couleurs);
    const auto gris = TeintesDe(Palette::Gris);
    EXPECT_EQ(couleurs[0], qRgb(0x44, 0x01, 0x54));
    EXPECT_EQ(couleurs[255], qRgb(0xfd, 0xe7, 0x25));
    EXPECT_EQ(gris[0], qRgb(255, 255, 255));
    EXPECT_EQ(gris[255], qRgb(0, 0, 0));

    // Une case à 0 dB, une à −45 dB (milieu de 90 dB), le reste sous −90 dB.
    Sonagramme s = Uniforme(1, 100, 64, 16, Puissance(-120));
    for (int32_t f = 0; f < s.trames; ++f) {
        s.spectre(0, f)[10] = 1.0;
        s.spectre(0, f)[20] = Puissance(-45);
    }
    // Une colonne par trame, une ligne par case : chaque pixel montre une case.
    const QSize taille = TailleImage(s.trames, s.cases, 1);
    for (const auto& [palette, teintes] :
         {std::pair{Palette::Couleurs, couleurs}, std::pair{Palette::Gris, gris}}) {
        const QImage image = DessinerSonagramme(s, taille, palette, QLatin1Char(','));
        const GeometrieSonagramme g = Disposition(image.size(), 1);
        ASSERT_EQ(g.bandes[0].size(), QSize(s.trames, s.cases));
        EXPECT_EQ(Pixel(image, g, 0, 50, 10), teintes[255]);
        EXPECT_EQ(Pixel(image, g, 0, 50, 20), teintes[128]);
        EXPECT_EQ(Pixel(image, g, 0, 50, 0), teintes[0]);
        EXPECT_EQ(Pixel(image, g, 0, 50, 32), teintes[0]);
    }
}

TEST(RenduSonagramme, UneColonneMontreLePlusFortDeSesTrames) {
    // 1000 trames dans 100 colonnes : un bruit bref d'une seule trame reste visible, et il
    // est dans la colonne de son temps.
    Sonagramme s = Uniforme(2, 1000, 64, 8, Puissance(-150));
    s.spectre(1, 555)[5] = 1.0;
    const QImage image =
        DessinerSonagramme(s, TailleImage(100, s.cases, 2), Palette::Gris, QLatin1Char(','));
    const GeometrieSonagramme g = Disposition(image.size(), 2);
    const double centre = (555.0 * 8 + 32) / s.nbEch * 100;
    const int colonne = static_cast<int>(centre);
    int noirs = 0;
    for (int x = 0; x < 100; ++x) {
        const bool noir = Pixel(image, g, 1, x, 5) == qRgb(0, 0, 0);
        noirs += noir;
        EXPECT_EQ(noir, x == colonne) << x;
        EXPECT_EQ(Pixel(image, g, 0, x, 5), qRgb(255, 255, 255)) << "voie 1, colonne " << x;
    }
    EXPECT_EQ(noirs, 1);
}

TEST(RenduSonagramme, PointSousLePointeurEtSaLecture) {
    Sonagramme s = Uniforme(2, 20, 256, 64, Puissance(-30));
    s.spectre(1, 7)[32] = Puissance(-6.02);
    const GeometrieSonagramme g = Disposition(QSize(800, 600), 2);
    const double t = TempsCentreTrame(7, 256, 64, 8000);
    const QPoint p(static_cast<int>(AbscisseDeTemps(g, s, t)),
                   static_cast<int>(OrdonneeDeCase(g, s, 1, 32.5)));
    const std::optional<PointSonagramme> point = PointSous(g, s, p);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->voie, 1);
    EXPECT_EQ(point->trame, 7);
    EXPECT_EQ(point->indiceCase, 32);
    EXPECT_DOUBLE_EQ(point->frequence, 1000);
    EXPECT_NEAR(point->temps, t, s.duree() / g.bandes[1].width());
    EXPECT_EQ(SurvolSonagramme(point, QLatin1Char(',')).section(QLatin1Char(';'), 1),
              QStringLiteral(" 1000 Hz ; -6 dB"));
    EXPECT_TRUE(SurvolSonagramme(point, QLatin1Char(',')).startsWith(QStringLiteral("Canal 2 : ")));
    // Hors des bandes : rien.
    EXPECT_FALSE(PointSous(g, s, QPoint(2, 2)));
    EXPECT_FALSE(PointSous(g, s, g.barre.center()));
    EXPECT_EQ(SurvolSonagramme(std::nullopt, QLatin1Char(',')), QString());
}

TEST(PngRapide, RelueIdentiquePixelAPixel) {
    // Hauteurs d'une, de quelques et de beaucoup de bandes ; largeurs diverses.
    for (const QSize taille : {QSize(1, 1), QSize(7, 31), QSize(300, 33), QSize(1025, 700)}) {
        SCOPED_TRACE(taille.width());
        QImage image(taille, QImage::Format_RGB32);
        uint32_t graine = 12345;
        for (int y = 0; y < taille.height(); ++y) {
            for (int x = 0; x < taille.width(); ++x) {
                graine = graine * 1103515245 + 12345;
                // Des dégradés et du bruit, pour que le filtre et la compression travaillent.
                image.setPixel(x, y, qRgb((x + y) & 0xff, (graine >> 16) & 0xff, (x * 3) & 0xff));
            }
        }
        const QByteArray png = OctetsPngRapide(image);
        QImage relue;
        ASSERT_TRUE(relue.loadFromData(png, "PNG"));
        EXPECT_EQ(relue.convertToFormat(QImage::Format_RGB32), image);
    }
}

} // namespace
