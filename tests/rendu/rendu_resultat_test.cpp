/*
 * Checks the rendered result image pixel by pixel: header frame and texts, red axes, frequency
 * graduations and labels, module and phase curves, in linear and decibel scale. The image tests
 * build a state with Etat, adjust its spectra, paint it through DessinerResultat with Textes, then
 * read exact colours at coordinates worked out by hand. The others call the font, label, header
 * and ordinate functions directly. Case i of a spectrum is in column 50 + i. The module axes are
 * at y = 210 and 490, the phase axes at y = 294 and 574, so channel 2 repeats channel 1 280 pixels
 * lower.
 */
#include "rendu/rendu_resultat.h"

#include "common/toile.h"
#include "fourier/phase_table.h"
#include "state/etat_analyse.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// qRgb sets alpha to 255 and the tests compare whole 32-bit values, so a pixel blended at the edge
// of a glyph or line counts as neither black, white nor red.
const QRgb Blanc = qRgb(255, 255, 255);
const QRgb Noir = qRgb(0, 0, 0);
const QRgb Rouge = qRgb(255, 0, 0);

// These strings feed only the header; curves and graduations come from the state. Tests that call
// Etat(128, 8000) therefore still pass "4096" and "44100" here without any conflict.
TextesResultat Textes() {
    return {QStringLiteral("/donnees/essai.wav"),
            QStringLiteral("1"),
            QStringLiteral("4096"),
            QStringLiteral("44100"),
            QStringLiteral("stéréo"),
            QStringLiteral("16 bits")};
}

// Canal 1 : module constant, phase π ; canal 2 : module constant, phase 1,575.
// Les courbes restent ainsi loin des axes, des graduations et des étiquettes.
std::unique_ptr<EtatAnalyse> Etat(int32_t n, int32_t freq) {
    auto etat = std::make_unique<EtatAnalyse>();
    etat->LongAna = n;
    etat->FreqEchant = freq;
    etat->NbVoies = 2;
    etat->Reglages.separateurDecimal = QLatin1Char(',');
    RemplirTableCos(etat->TableCos);
    // −1 + 0i has module 1 and phase π; 0 + 0.5i has phase π/2, which is expected as 1.575 on the
    // drawing, not as 1.5708. Since each spectrum is constant, every case is at its channel's
    // maximum and both module curves run flat, 112 pixels above their axes.
    etat->Spectre1Re.fill(-1.0f);
    etat->Spectre2Im.fill(0.5f);
    return etat;
}

// Returns a set so that a test can compare the exact columns of a row: one extra or missing pixel
// of that colour makes the comparison fail.
std::set<int> ColonnesDeCouleur(const QImage& image, int y, QRgb couleur) {
    std::set<int> colonnes;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == couleur) {
            colonnes.insert(x);
        }
    }
    return colonnes;
}

bool ZoneBlanche(const QImage& image, const QRect& zone) {
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops. An empty zone counts as white.
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            if (image.pixel(x, y) != Blanc) {
                return false;
            }
        }
    }
    return true;
}

// Le texte dessiné à (x, y) dans image est-il celui d'un rendu de référence sur fond blanc ?
void ExpectTexteEn(const QImage& image, int x, int y, const QString& texte) {
    // An ASSERT in this helper leaves the helper only; the calling test goes on with its next
    // line.
    ASSERT_FALSE(texte.isEmpty());
    QImage reference(image.size(), QImage::Format_RGB32);
    Toile toile(reference);
    toile.effacer(Qt::white);
    toile.texte(x, y, texte, PoliceResultat(), Qt::black);
    int largeur = 0;
    {
        // The painter serves only to measure the text with the metrics of this image. The inner
        // block ends it before the pixels of the reference are read.
        QPainter peintre(&reference);
        peintre.setFont(PoliceResultat());
        largeur = peintre.fontMetrics().horizontalAdvance(texte);
    }
    const QRect zone(x, y, largeur, 15);
    // Guards against an empty comparison: if the font drew nothing, a blank reference would match
    // a blank image and the check would pass without proving anything.
    ASSERT_FALSE(ZoneBlanche(reference, zone)) << texte.toStdString();
    for (int j = zone.top(); j <= zone.bottom(); ++j) {
        for (int i = zone.left(); i <= zone.right(); ++i) {
            // The whole box must match, background included, so a curve, axis or graduation
            // crossing the text fails the test. This is why callers choose spectra that keep the
            // curves away from the texts.
            ASSERT_EQ(image.pixel(i, j), reference.pixel(i, j))
                << texte.toStdString() << " en " << i << "," << j;
        }
    }
}

TEST(RenduResultat, PoliceSansSerif10PointsDe15Pixels) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter peintre(&image);
    peintre.setFont(PoliceResultat());
    // fontInfo describes the font really found by the system, not the one asked for, so a machine
    // without it fails here and not only in the text comparisons. The height of 15 is also the
    // height of the box compared by ExpectTexteEn.
    EXPECT_EQ(peintre.fontInfo().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(peintre.fontMetrics().height(), 15);
}

TEST(RenduResultat, TailleEtFondBlanc) {
    for (const int32_t n : {4096, 128, 2, 0}) {
        auto etat = Etat(n, 8000);
        const QImage image = DessinerResultat(*etat, Textes());
        // The width follows n, with 50 pixels of margin on each side, and the height is fixed.
        // With n = 0 the image must still exist, 100 pixels wide.
        EXPECT_EQ(image.size(), QSize(n + 100, 658)) << n;
        EXPECT_EQ(image.pixel(0, 0), Blanc);
        EXPECT_EQ(image.pixel(image.width() - 1, 657), Blanc);
    }
}

TEST(RenduResultat, CadreDeLEnTete) {
    auto etat = Etat(4096, 44100);
    const QImage image = DessinerResultat(*etat, Textes());
    for (const int y : {14, 83}) {
        // The frame covers columns 50 to 50 + 4096 − 1 = 4145, and the exact count also proves
        // that nothing else is black on its top and bottom rows.
        EXPECT_EQ(ColonnesDeCouleur(image, y, Noir).size(), 4096u) << y;
        EXPECT_EQ(image.pixel(50, y), Noir);
        EXPECT_EQ(image.pixel(4145, y), Noir);
        EXPECT_EQ(image.pixel(4146, y), Blanc);
    }
    for (int y = 14; y < 84; ++y) {
        EXPECT_EQ(image.pixel(50, y), Noir) << y;
        EXPECT_EQ(image.pixel(4145, y), Noir) << y;
    }
    EXPECT_EQ(image.pixel(50, 13), Blanc);
    EXPECT_EQ(image.pixel(50, 84), Blanc);
    EXPECT_EQ(image.pixel(49, 50), Blanc);
}

TEST(RenduResultat, AxesRougesEtLigneDeFrequenceNulle) {
    for (const int32_t n : {4096, 128, 100}) {
        auto etat = Etat(n, 44100);
        const QImage image = DessinerResultat(*etat, Textes());
        // Integer division picks the column of zero frequency: 50 + 4095 / 2 = 2097 for n = 4096,
        // 50 + 127 / 2 = 113 for n = 128 and 50 + 99 / 2 = 99 for n = 100.
        const int x0 = 50 + (n - 1) / 2;
        for (const int y : {210, 490, 294, 574}) {
            for (int x = 50; x < n + 50; ++x) {
                // Black graduations cross the two module axes every 64 columns from zero
                // frequency, so those pixels are left out. The zero column itself carries no
                // graduation and must stay red. The remainder is 0 for multiples on the left too,
                // where the difference is negative.
                const bool graduation =
                    (y == 210 || y == 490) && (x - 49 - n / 2) % 64 == 0 && x != 49 + n / 2;
                if (!graduation) {
                    ASSERT_EQ(image.pixel(x, y), Rouge) << n << " " << x << "," << y;
                }
            }
            EXPECT_NE(image.pixel(49, y), Rouge);
            EXPECT_NE(image.pixel(n + 50, y), Rouge);
        }
        // Seules les courbes croisent la ligne de fréquence nulle.
        const std::set<int> courbes = {98, 238, 378, 546};
        // The skipped rows are the flat curves of Etat: 210 − 112 = 98 and 490 − 112 = 378 for the
        // modules, 294 − 56 = 238 for phase π and 574 − 28 = 546 for phase 1.575.
        for (int y = 89; y < 644; ++y) {
            if (!courbes.count(y)) {
                ASSERT_EQ(image.pixel(x0, y), Rouge) << n << " " << y;
            }
        }
        EXPECT_NE(image.pixel(x0, 88), Rouge);
        EXPECT_NE(image.pixel(x0, 644), Rouge);
        // Row 400 is away from the four axes, so the zero-frequency line must be the only red on
        // it.
        EXPECT_EQ(ColonnesDeCouleur(image, 400, Rouge), std::set<int>{x0});
    }
}

TEST(RenduResultat, ColonnesDesGraduations) {
    struct Cas {
        int32_t n;
        std::set<int> colonnes;
    };
    std::set<int> colonnes4096;
    // Half of 4096 cases is 2048 columns, or 32 steps of 64 on each side of column 2097. For n =
    // 128 one step fits on each side of 113, giving 49 and 177; for n = 64 or 127 the half is
    // below 64 and no graduation is drawn.
    for (int j = 1; j <= 32; ++j) {
        colonnes4096.insert(2097 + 64 * j);
        colonnes4096.insert(2097 - 64 * j);
    }
    const Cas cas[] = {
        {4096, colonnes4096}, {128, {49, 177}}, {256, {113, 241, 49, 305}}, {64, {}}, {127, {}},
    };
    for (const Cas& c : cas) {
        auto etat = Etat(c.n, 44100);
        const QImage image = DessinerResultat(*etat, Textes());
        for (const int haut : {200, 480}) {
            // Au-dessus de haut + 5, « Hz » occupe les colonnes N + 30 et suivantes.
            for (int y = haut + 5; y <= haut + 15; ++y) {
                // Equality of sets also rules out a graduation at zero frequency and any curve
                // crossing these rows.
                ASSERT_EQ(ColonnesDeCouleur(image, y, Noir), c.colonnes) << c.n << " " << y;
            }
            for (const int x : c.colonnes) {
                EXPECT_EQ(image.pixel(x, haut + 1), Noir) << c.n << " " << x;
                EXPECT_EQ(image.pixel(x, haut), Blanc) << c.n << " " << x;
            }
            // A graduation runs from haut + 1 to haut + 15; the row below must be free of black,
            // with the labels starting at haut + 17.
            EXPECT_TRUE(ColonnesDeCouleur(image, haut + 16, Noir).empty()) << c.n;
        }
    }
    EXPECT_EQ(*colonnes4096.begin(), 49);
    EXPECT_EQ(*colonnes4096.rbegin(), 4145);
}

TEST(RenduResultat, TextesDesEtiquettes) {
    struct Cas {
        int pas;
        int32_t freq;
        int32_t n;
        const char* texte;
    };
    const Cas cas[] = {
        {1, 44100, 4096, "689,06"},   {2, 44100, 4096, "1378,1"}, {3, 44100, 4096, "2067,2"},
        {31, 44100, 4096, "21361"},   {32, 44100, 4096, "22050"}, {-1, 44100, 4096, "-689,06"},
        {-32, 44100, 4096, "-22050"}, {1, 8000, 128, "4000"},     {-1, 8000, 128, "-4000"},
    };
    for (const Cas& c : cas) {
        // The value is pas × 64 × freq / n, kept to five significant digits: 64 × 44100 / 4096 =
        // 689.0625 gives "689,06", and 31 steps give 21360.94, shown as "21361". The separator is
        // a parameter, so the last check repeats the first one with a point.
        EXPECT_EQ(EtiquetteGraduation(c.pas, c.freq, c.n, QLatin1Char(',')),
                  QString::fromUtf8(c.texte));
    }
    EXPECT_EQ(EtiquetteGraduation(1, 44100, 4096, QLatin1Char('.')), QStringLiteral("689.06"));
}

TEST(RenduResultat, EtiquettesEtUnitesALeurPlace) {
    {
        auto etat = Etat(4096, 44100);
        const QImage image = DessinerResultat(*etat, Textes());
        for (const int haut : {217, 497}) {
            // A label starts 18 pixels left of its graduation: 2161 is 2097 + 64, 2033 is 2097 −
            // 64, and 4145 and 49 are the outermost ones, 2048 columns away.
            ExpectTexteEn(image, 2161 - 18, haut, QStringLiteral("689,06"));
            ExpectTexteEn(image, 2033 - 18, haut, QStringLiteral("-689,06"));
            ExpectTexteEn(image, 4145 - 18, haut, QStringLiteral("22050"));
            ExpectTexteEn(image, 49 - 18, haut, QStringLiteral("-22050"));
        }
        ExpectTexteEn(image, 4126, 190, QStringLiteral("Hz"));
        ExpectTexteEn(image, 4126, 470, QStringLiteral("Hz"));
    }
    {
        auto etat = Etat(128, 8000);
        const QImage image = DessinerResultat(*etat, Textes());
        ExpectTexteEn(image, 177 - 18, 217, QStringLiteral("4000"));
        ExpectTexteEn(image, 49 - 18, 497, QStringLiteral("-4000"));
    }
}

TEST(RenduResultat, LignesDEnTete) {
    struct Cas {
        TextesResultat textes;
        const char* intervalle;
    };
    auto textes = [](const char* a, const char* n, const char* f) {
        TextesResultat t = Textes();
        t.Ana1 = QString::fromUtf8(a);
        t.AnaLong = QString::fromUtf8(n);
        t.FrEch = QString::fromUtf8(f);
        return t;
    };
    const Cas cas[] = {
        {textes("1", "4096", "44100"),
         "Intervalle analysé : de t= 0 s à 0,09288 s ; échantillonnage à 44100 Hz"},
        {textes("2", "4096", "44100"),
         "Intervalle analysé : de t= 2,2676E-5 s à 0,092902 s ; échantillonnage à 44100 Hz"},
        // Textes initiaux avant toute ouverture de signal.
        {textes("1er pt", "Nb pts", "Fréquence d'échantillonnage"),
         "Intervalle analysé : de t= ? s à ? s ; échantillonnage à Fréquence "
         "d'échantillonnage Hz"},
        {textes("", "4096", "44100"),
         "Intervalle analysé : de t= ? s à ? s ; échantillonnage à 44100 Hz"},
        {textes("1", "40x", "8000"),
         "Intervalle analysé : de t= 0 s à ? s ; échantillonnage à 8000 Hz"},
        {textes("3", "4", "0"), "Intervalle analysé : de t= ? s à ? s ; échantillonnage à 0 Hz"},
        {textes("2147483647", "4096", "1"),
         "Intervalle analysé : de t= 2,1475E9 s à 2,1475E9 s ; échantillonnage à 1 Hz"},
    };
    for (const Cas& c : cas) {
        // The start is (Ana1 − 1) / FrEch and the end adds AnaLong / FrEch: from point 2, 1 /
        // 44100 = 2.2676E-5 and 4097 / 44100 = 0.092902. A bound that can't be computed becomes
        // "?" on its own, so "40x" spoils only the end, while a bad first point or a zero
        // frequency spoils both. The last case has an end point beyond the 32-bit range, where a
        // wrapped sum would turn negative.
        EXPECT_EQ(ConstruireEnTete(c.textes, QLatin1Char(',')).intervalle,
                  QString::fromUtf8(c.intervalle));
    }
    const LignesEnTete lignes = ConstruireEnTete(Textes(), QLatin1Char(','));
    EXPECT_EQ(lignes.fichier, QStringLiteral("Fichier analysé : /donnees/essai.wav"));
    EXPECT_EQ(lignes.tfr,
              QStringLiteral("TFR sur 4096 points ; signal stéréo avec 16 bits de dynamique"));
}

TEST(RenduResultat, EnTeteDessineMemeAvecDesChampsIncorrects) {
    auto etat = Etat(4096, 44100);
    // Spectres nuls : les courbes restent sur leurs axes, loin des textes.
    etat->Spectre1Re.fill(0.0f);
    etat->Spectre2Im.fill(0.0f);
    TextesResultat textes = Textes();
    textes.Ana1 = QStringLiteral("1er pt");
    const QImage image = DessinerResultat(*etat, textes);
    const LignesEnTete lignes = ConstruireEnTete(textes, QLatin1Char(','));
    ExpectTexteEn(image, 55, 19, lignes.fichier);
    ExpectTexteEn(image, 55, 39, lignes.intervalle);
    ExpectTexteEn(image, 55, 59, lignes.tfr);
    ExpectTexteEn(image, 55, 89, QStringLiteral("Canal 1, module et phase"));
    ExpectTexteEn(image, 55, 369, QStringLiteral("Canal 2, module et phase"));
    // Le reste du dessin a eu lieu.
    EXPECT_EQ(image.pixel(2097, 150), Rouge);
    // Column 3000 has no graduation, so black here can only come from the flat curves, which must
    // cover the red axes.
    for (const int y : {210, 294, 490, 574}) {
        EXPECT_EQ(image.pixel(3000, y), Noir) << y;
    }
}

TEST(RenduResultat, OrdonneesDesCourbes) {
    // The module is scaled to 112 pixels at the maximum: 0.5 / 2 × 112 = 28, hence 210 − 28 = 182.
    // The phase takes 56 pixels for π, upwards when positive. Results go to the nearest pixel: 294
    // + 13.99 gives 308, where truncation would give 307.
    EXPECT_EQ(OrdonneeModule(210, 3.0f, 4.0f, 5.0f), 98);
    EXPECT_EQ(OrdonneeModule(490, -3.0f, -4.0f, 5.0f), 378);
    EXPECT_EQ(OrdonneeModule(210, 0.0f, 0.0f, 1.0f), 210);
    EXPECT_EQ(OrdonneeModule(210, 0.5f, 0.0f, 2.0f), 182);
    EXPECT_EQ(OrdonneeModule(210, 0.1f, 0.0f, 0.1f), 98);
    EXPECT_EQ(OrdonneePhase(294, 3.1415927f), 238);
    EXPECT_EQ(OrdonneePhase(574, -3.1415927f), 630);
    EXPECT_EQ(OrdonneePhase(294, 0.0f), 294);
    EXPECT_EQ(OrdonneePhase(294, 0.005f), 294);
    EXPECT_EQ(OrdonneePhase(294, 1.575f), 266);  // 294 − 28,07
    EXPECT_EQ(OrdonneePhase(294, -0.785f), 308); // 294 + 13,99
}

// Première ligne noire de la colonne x entre haut et bas, −1 sinon.
int PremiereLigneNoire(const QImage& image, int x, int haut, int bas) {
    for (int y = haut; y <= bas; ++y) {
        if (image.pixel(x, y) == Noir) {
            return y;
        }
    }
    return -1;
}

TEST(RenduResultat, CourbesAtteignentAMoins112ALaPlusGrandeCase) {
    auto etat = Etat(4096, 44100);
    etat->Spectre1Re.fill(0.25f);
    etat->Spectre1Re[1000] = 2.0f;
    etat->Spectre2Re.fill(0.0f);
    etat->Spectre2Im.fill(0.0f);
    etat->Spectre2Im[3000] = -8.0f;
    etat->Spectre2Re[2999] = 4.0f;
    const QImage image = DessinerResultat(*etat, Textes());
    EXPECT_EQ(image.pixel(1050, 98), Noir);
    EXPECT_EQ(image.pixel(3050, 378), Noir);
    for (int x = 300; x < 4126; ++x) { // « Hz » commence en N + 30
        // Neighbouring points are joined, so the peak in column 1050 may raise columns 1049 and
        // 1051 as well. Elsewhere the curve may go no higher than 196. A column without black
        // returns −1 and fails too, so this also proves that the curve has no gap.
        ASSERT_GE(PremiereLigneNoire(image, x, 85, 209), x >= 1049 && x <= 1051 ? 98 : 196) << x;
    }
    EXPECT_EQ(PremiereLigneNoire(image, 1050, 85, 209), 98);
    // Ailleurs : 0,25 / 2 × 112 = 14 pixels au-dessus de l'axe.
    EXPECT_EQ(PremiereLigneNoire(image, 2000, 85, 209), 196);
    // Canal 2 : case 2999 à la moitié, case 3000 au maximum, le reste sur l'axe.
    EXPECT_EQ(image.pixel(3049, 434), Noir);
    // Each channel has its own maximum, 2 for channel 1 and 8 for channel 2: 4 / 8 × 112 = 56 puts
    // case 2999 at 490 − 56 = 434. Column 2000 lies between the graduations at 1969 and 2033, so
    // it shows the curve alone.
    EXPECT_EQ(image.pixel(2000, 490), Noir);
    EXPECT_EQ(PremiereLigneNoire(image, 2000, 365, 489), -1);
    // Phases : 0,005 reste sur l'axe ; −1,575 pour la case 3000 (B + 28).
    EXPECT_EQ(image.pixel(2000, 294), Noir);
    EXPECT_EQ(image.pixel(2000, 574), Noir);
    EXPECT_EQ(image.pixel(3050, 602), Noir);
}

TEST(RenduResultat, Canal2PlatPourUnSignalMono) {
    auto etat = Etat(1024, 8000);
    etat->NbVoies = 1;
    etat->Spectre2Re.fill(3.0f); // restes d'une transformée stéréo
    etat->Spectre2Im.fill(-1.0f);
    const QImage image = DessinerResultat(*etat, Textes());
    for (int x = 50; x < 50 + 1023; ++x) {
        // With NbVoies at 1 the leftover values must be ignored: the 3 − 1i still in the arrays
        // would otherwise lift the module curve off its axis.
        ASSERT_EQ(image.pixel(x, 490), Noir) << x;
        ASSERT_EQ(image.pixel(x, 574), Noir) << x;
    }
    EXPECT_EQ(image.pixel(50 + 1023, 574), Rouge); // le dernier point n'est pas tracé
    // Hors des deux axes, de « Hz » et des étiquettes, rien de noir à droite des textes.
    for (int y = 385; y < 658; ++y) {
        // Rows 470 to 512 hold "Hz", the graduations and the labels, which are black in any case.
        if (y != 490 && y != 574 && (y < 470 || y > 512)) {
            const std::set<int> noirs = ColonnesDeCouleur(image, y, Noir);
            ASSERT_TRUE(noirs.empty() || *noirs.rbegin() < 300) << y;
        }
    }
}

} // namespace

// En décibels, 0 dB à la hauteur du maximum linéaire (axe − 112), le plancher sur l'axe.
TEST(RenduResultat, OrdonneesEnDecibels) {
    struct Cas {
        int axe;
        float re;
        float im;
        float maximum;
        int attendue;
    };
    const Cas cas[] = {
        {210, 3.0f, 4.0f, 5.0f, 98},    // 0 dB
        {490, -3.0f, -4.0f, 5.0f, 378}, // 0 dB, canal 2
        {210, 0.5f, 0.0f, 5.0f, 120},   // −20 dB : 210 − 112 × 0,8 = 120,4
        {210, 0.0f, 0.05f, 5.0f, 143},  // −40 dB : 210 − 67,2
        {210, 5e-5f, 0.0f, 5.0f, 210},  // −100 dB : le plancher
        {210, 1e-7f, 0.0f, 5.0f, 210},  // −154 dB : sous le plancher
        {210, 0.0f, 0.0f, 5.0f, 210},   // module nul
        {490, 0.0f, 0.0f, 1.0f, 490},   // spectre nul (maximum 1)
    };
    for (const Cas& c : cas) {
        // The scale spans 100 dB over the 112 pixels: at −40 dB, 210 − 112 × 0.6 = 142.8, drawn at
        // 143. A null module has no finite logarithm and must end on the floor like any value
        // below −100 dB.
        EXPECT_EQ(OrdonneeDecibels(c.axe, c.re, c.im, c.maximum), c.attendue)
            << c.re << " " << c.im << " / " << c.maximum;
    }
}

// L'image en décibels : courbes sur l'échelle de chaque canal, graduations dans la marge,
// la fenêtre et l'échelle nommées à la ligne de la transformée ; la phase ne change pas.
TEST(RenduResultat, ImageEnDecibelsAvecLaFenetreNommee) {
    auto etat = Etat(4096, 44100);
    etat->Spectre1Re.fill(0.02f); // −40 dB sous la plus grande case
    etat->Spectre1Re[1000] = 2.0f;
    etat->Spectre2Re.fill(0.0f); // spectre nul : sur le plancher
    etat->Spectre2Im.fill(0.0f);
    const QImage lineaire = DessinerResultat(*etat, Textes());
    etat->Echelle = EchelleModule::Decibels;
    etat->FenetreTransformee = FenetreAnalyse::Hann;
    const QImage image = DessinerResultat(*etat, Textes());
    EXPECT_EQ(image.pixel(1050, 98), Noir);
    // 0.02 / 2 is −40 dB, hence 143; on the linear scale the same cases would be about one pixel
    // above the axis.
    EXPECT_EQ(PremiereLigneNoire(image, 2000, 85, 209), 143);
    EXPECT_EQ(PremiereLigneNoire(image, 2000, 365, 489), -1);
    EXPECT_EQ(image.pixel(2000, 490), Noir);
    EXPECT_EQ(lineaire.copy(50, 220, 4146, 140), image.copy(50, 220, 4146, 140)); // phase 1
    ExpectTexteEn(image, 55, 59,
                  QStringLiteral("TFR sur 4096 points ; signal stéréo avec 16 bits de dynamique ; "
                                 "fenêtre de Hann ; module en décibels"));
    // Graduations 0, −50, −100 dB devant l'axe de chaque canal, dans la marge gauche.
    for (const int y : {98, 154, 210, 378, 434, 490}) {
        // Column 48 is used because column 49 already holds the outermost frequency graduation,
        // which is black at y = 210 and 490 in the linear image too. Over 112 pixels, −50 dB falls
        // at 98 + 56 = 154.
        EXPECT_EQ(image.pixel(48, y), Noir) << y;
        EXPECT_EQ(lineaire.pixel(48, y), Blanc) << y;
    }
    // Sans les choix de départ seulement : l'en-tête linéaire et rectangulaire est celui de
    // toujours.
    etat->Echelle = EchelleModule::Lineaire;
    etat->FenetreTransformee = FenetreAnalyse::Rectangulaire;
    EXPECT_EQ(DessinerResultat(*etat, Textes()), lineaire);
}
