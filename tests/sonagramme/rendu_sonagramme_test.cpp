#include "common/erreur_signalee.h"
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

// Pixels attendus d'une bande, trouvés naïvement : les trames dont le centre f·H + N/2 tombe
// dans la colonne (sinon la plus proche du milieu de la colonne), les cases dont l'étendue
// touche la ligne, le plus fort de leurs niveaux, et sa teinte : le nombre de seuils
// 10^((−D + (i + ½)·D/255)/10) qu'il atteint, i = 0 … 254.
struct BandeDeLaRegle {
    const Sonagramme& s;
    QRect b;
    std::vector<double> seuils;
    std::vector<std::vector<int32_t>> trames; // de chaque colonne
    std::vector<std::vector<int>> cases;      // de chaque ligne, du bas

    BandeDeLaRegle(const Sonagramme& son, QRect bande) : s(son), b(bande) {
        for (int i = 0; i < TeintesPalette - 1; ++i) {
            const double niveau =
                -s.reglages.dynamique + (i + 0.5) * s.reglages.dynamique / (TeintesPalette - 1);
            seuils.push_back(std::pow(10.0, niveau / 10));
        }
        trames.resize(static_cast<std::size_t>(b.width()));
        for (int32_t f = 0; f < s.trames; ++f) {
            const int64_t centre = int64_t{f} * s.reglages.pas + s.reglages.taille / 2;
            for (int x = 0; x < b.width(); ++x) {
                if (int64_t{x} * s.nbEch <= centre * b.width() &&
                    centre * b.width() < int64_t{x + 1} * s.nbEch) {
                    trames[static_cast<std::size_t>(x)].push_back(f);
                }
            }
        }
        for (int x = 0; x < b.width(); ++x) {
            if (trames[static_cast<std::size_t>(x)].empty()) {
                trames[static_cast<std::size_t>(x)].push_back(
                    TrameLaPlusProche(s, (x + 0.5) / b.width() * s.duree()));
            }
        }
        cases.resize(static_cast<std::size_t>(b.height()));
        for (int y = 0; y < b.height(); ++y) {
            for (int k = 0; k < s.cases; ++k) {
                if (int64_t{k} * b.height() < int64_t{y + 1} * s.cases &&
                    int64_t{k + 1} * b.height() > int64_t{y} * s.cases) {
                    cases[static_cast<std::size_t>(y)].push_back(k);
                }
            }
        }
    }

    QRgb pixel(int voie, int x, int yDepuisBas,
               const std::array<QRgb, TeintesPalette>& teintes) const {
        double plusFort = -1;
        for (const int k : cases[static_cast<std::size_t>(yDepuisBas)]) {
            for (const int32_t f : trames[static_cast<std::size_t>(x)]) {
                plusFort = std::max(plusFort, s.spectre(voie, f)[k]);
            }
        }
        const auto teinte = std::count_if(seuils.begin(), seuils.end(),
                                          [&](double seuil) { return seuil <= plusFort; });
        return teintes[static_cast<std::size_t>(teinte)];
    }
};

TEST(RenduSonagramme, ChaquePixelDesBandesSuitLaRegle) {
    struct Cas {
        const char* nom;
        int voies;
        int32_t trames;
        int taille;
        int dynamique;
        QSize image; // vide : une colonne par trame et une ligne par case
        Palette palette;
    };
    const Cas cas[] = {
        {"une colonne par trame, une ligne par case", 1, 333, 64, 90, {}, Palette::Couleurs},
        {"plus de trames que de colonnes", 2, 1500, 128, 40, QSize(700, 400), Palette::Gris},
        {"plus de colonnes que de trames", 1, 37, 256, 150, QSize(901, 700), Palette::Couleurs},
        {"plus de cases que de lignes", 2, 200, 1024, 90, QSize(419, 333), Palette::Couleurs},
        {"largeur qui n'est pas un multiple de 16", 2, 97, 32, 120, QSize(171, 150), Palette::Gris},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Sonagramme s = Uniforme(c.voies, c.trames, c.taille, c.taille / 4, 0);
        s.reglages.dynamique = c.dynamique;
        // Des niveaux de −D − 20 à +6 dB, les seuils eux-mêmes et le nombre juste au-dessous,
        // le silence et la pleine échelle.
        uint32_t graine = 2024;
        for (double& p : s.puissances) {
            graine = graine * 1664525 + 1013904223;
            const uint32_t tirage = graine >> 8;
            const int seuil = static_cast<int>(tirage % (TeintesPalette - 1));
            const double niveauSeuil =
                -c.dynamique + (seuil + 0.5) * c.dynamique / (TeintesPalette - 1);
            switch (tirage % 7) {
            case 0:
                p = std::pow(10.0, niveauSeuil / 10);
                break;
            case 1:
                p = std::nextafter(std::pow(10.0, niveauSeuil / 10), 0.0);
                break;
            case 2:
                p = tirage % 3 == 0 ? 0.0 : 1.0;
                break;
            default:
                p = Puissance(-c.dynamique - 20 +
                              (tirage % 100000) / 100000.0 * (c.dynamique + 26));
            }
        }
        const QSize taille = c.image.isEmpty() ? TailleImage(s.trames, s.cases, c.voies) : c.image;
        const QImage image = DessinerSonagramme(s, taille, c.palette, QLatin1Char(','));
        const GeometrieSonagramme g = Disposition(image.size(), c.voies);
        const auto teintes = TeintesDe(c.palette);
        int fautes = 0;
        for (int v = 0; v < c.voies; ++v) {
            const QRect& b = g.bandes[static_cast<std::size_t>(v)];
            const BandeDeLaRegle regle(s, b);
            for (int x = 0; x < b.width(); ++x) {
                for (int y = 0; y < b.height() && fautes < 5; ++y) {
                    const QRgb attendu = regle.pixel(v, x, y, teintes);
                    const QRgb vu = Pixel(image, g, v, x, y);
                    fautes += vu != attendu;
                    EXPECT_EQ(vu, attendu) << "voie " << v << ", colonne " << x << ", ligne " << y;
                }
            }
        }
    }
}

TEST(RenduSonagramme, ImagePlusPetiteQueSesMarges) {
    // Les bandes tombent hors de l'image : rien n'est écrit hors d'elle, le fond est blanc.
    const Sonagramme s = Uniforme(2, 50, 64, 16, 1.0);
    for (const QSize taille : {QSize(1, 1), QSize(60, 50), QSize(80, 70)}) {
        const QImage image = DessinerSonagramme(s, taille, Palette::Gris, QLatin1Char(','));
        EXPECT_EQ(image.size(), taille);
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    }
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

TEST(PngRapide, AutresFormatsEtImagesUnies) {
    // Une image unie : deflate y trouve des répétitions qui passeraient d'une bande à l'autre.
    QImage unie(QSize(2000, 400), QImage::Format_RGB32);
    unie.fill(qRgb(0x44, 0x01, 0x54));
    // Une image d'un autre format (palette), codée d'après ses couleurs.
    QImage indexee(QSize(97, 65), QImage::Format_Indexed8);
    indexee.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0xfd, 0xe7, 0x25)});
    for (int y = 0; y < indexee.height(); ++y) {
        for (int x = 0; x < indexee.width(); ++x) {
            indexee.setPixel(x, y, static_cast<uint>((x * y) % 3));
        }
    }
    for (const QImage& image : {unie, indexee}) {
        QImage relue;
        ASSERT_TRUE(relue.loadFromData(OctetsPngRapide(image), "PNG"));
        EXPECT_EQ(relue.convertToFormat(QImage::Format_RGB32),
                  image.convertToFormat(QImage::Format_RGB32));
    }
    // Une image nulle (mémoire refusée au dessin) est refusée par son texte.
    try {
        OctetsPngRapide(QImage());
        ADD_FAILURE() << "une image nulle a été codée";
    } catch (const ErreurSignalee& e) {
        EXPECT_EQ(e.texte(), QStringLiteral("L'image ne peut être codée en PNG"));
    }
}

} // namespace
