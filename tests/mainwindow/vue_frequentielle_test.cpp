/*
 * Checks the spectrum and phase views pixel by pixel after a transform has run in the whole
 * program. A synthetic signal with a known spectrum is loaded into the program state, the
 * transform button is clicked, and the resulting images, edge fields and dialogs are compared with
 * values worked out by hand. The helpers locate curve colours by column and redraw the frequency
 * labels for comparison. The expected numbers share one geometry: the case chosen by the scroll
 * bar sits at x = 190, and the grid spans x = 10 to 370.
 */
#include "fourier/signal_de_test.h"
#include "mainwindow/boite_vide.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// qRgb sets alpha to 255, so comparisons with QImage::pixel need an exact, opaque match; a blended
// or antialiased pixel would not count.
constexpr QRgb Vert = qRgb(0, 128, 0);
constexpr QRgb Noir = qRgb(0, 0, 0);
const QString PasDeSignal = QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé");
const QString ModuleNul = QStringLiteral("Module du canal 1 constamment nul !!");

// Both fields stay at -1 when the colour is nowhere in the image, which lets a test assert that no
// curve was drawn.
struct Colonnes {
    int premiere = -1;
    int derniere = -1;
};

// Première et dernière colonne portant un pixel de la couleur donnée.
Colonnes ColonnesDe(const QImage& image, QRgb couleur) {
    Colonnes c;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == couleur) {
                // Columns are scanned from left to right, so the first hit fixes premiere while
                // derniere is overwritten by each later hit.
                if (c.premiere < 0) {
                    c.premiere = x;
                }
                c.derniere = x;
                // One matching pixel settles the column; going further down could not change the
                // result.
                break;
            }
        }
    }
    return c;
}

// Compare la bande des étiquettes (sous la grille) au dessin des textes attendus,
// placés à x = 10, 100, 190, 280, 370 et y = hM + 10.
void VerifierEtiquettes(const BoiteDessin& module, const QStringList& textes) {
    // Widget height is used here as an image row, so the check relies on one image pixel per
    // widget pixel.
    const int hM = module.height() / 2;
    // Same size and format as the real image, because the final comparison is between whole QImage
    // objects.
    QImage attendu(module.image().size(), module.image().format());
    const QColor fond = module.palette().color(QPalette::Window);
    attendu.fill(fond);
    Toile toile(attendu);
    toile.couleurPinceau(fond);
    // Exactly five labels are read, so textes must hold at least five entries; the unit is
    // appended here and callers pass bare numbers.
    for (int i = 0; i < 5; ++i) {
        toile.texte(10 + 90 * i, hM + 10, textes[i] + QStringLiteral(" Hz"), module.font(),
                    module.palette().color(QPalette::WindowText));
    }
    // The band starts below the grid: with hM = 49 the grid lines end at row 53 and the band
    // begins at row 55, so only label pixels and background are compared.
    const QRect bande(0, hM + 6, attendu.width(), attendu.height() - hM - 6);
    EXPECT_EQ(module.image().copy(bande), attendu.copy(bande)) << textes.join(' ').toStdString();
}

// Cosinus (ou sinus) d'amplitude 10000 à la case j (0 si j < 0 : signal nul).
SignalDeTest Cosinus(int32_t expo, int32_t freq, int j, int voies = 1, bool sinus = false) {
    SignalDeTest s;
    // At least two samples are declared even for expo = 0, where 1 << expo is 1.
    s.nbPoints = std::max(1 << expo, 2);
    s.nbVoies = voies;
    s.freqEchant = freq;
    s.expo = expo;
    const int N = 1 << expo;
    // Captures by value, since the lambda is kept in the returned signal and runs after this
    // function's locals are gone.
    s.echantillon = [=](int, int32_t trame) {
        if (j < 0) {
            return 0;
        }
        // Frames count from 1, so the first sample has angle 0. With j whole cycles over N
        // samples, the energy falls on two cases, j on each side of the zero-frequency case N/2 -
        // 1.
        const double angle = 2 * 3.14159265 * j * (trame - 1) / N;
        return static_cast<int32_t>(
            std::lround(10000 * (sinus ? std::sin(angle) : std::cos(angle))));
    };
    return s;
}

// A program whose transform has already been run on the given signal. Once constructed, its views
// are drawn, and p.dialogues holds whatever warnings that run raised.
struct Vue {
    explicit Vue(const SignalDeTest& signal) {
        // The signal must be in the state before the click, because the click is what starts the
        // transform on it.
        signal.charger(p.etat());
        CliquerLanceTFR(p);
    }
    GroupeFourier& f() { return p.fenetre().fourier(); }
    QString prem() { return ChampDe(p, Champ::PremFreq).text(); }
    QString dern() { return ChampDe(p, Champ::DernFreq).text(); }
    ProgrammeTest p;
};

} // namespace

TEST(VueFrequentielle, QuatreMilleQuatreVingtSeizeCasesA44100Hz) {
    // Raies aux cases 2047 ± 180 : les deux bords de la vue, en haut (hors de la grille).
    Vue v(Cosinus(12, 44100, 180));
    // The view reaches 180 pixels on each side of the centre at one pixel per case: 2047 - 180 =
    // 1867 and 2047 + 180 = 2227.
    EXPECT_EQ(v.prem(), QStringLiteral("1867"));
    EXPECT_EQ(v.dern(), QStringLiteral("2227"));
    const QImage& module = v.f().Module1->image();
    EXPECT_EQ(module.pixel(10, 0), Vert);
    const Colonnes c = ColonnesDe(module, Vert);
    EXPECT_EQ(c.premiere, 10);
    // Le dernier segment monte vers (370, 0), point d'arrivée exclu.
    EXPECT_EQ(c.derniere, 370);
    EXPECT_EQ(module.pixel(370, 1), Vert);
    EXPECT_NE(module.pixel(370, 0), Vert);
    // One case is 44100 / 4096 = 10.7666 Hz, so 90 cases give 968.99 and 180 give 1937.99, shown
    // as 1938 with five significant digits and a decimal comma.
    VerifierEtiquettes(*v.f().Module1,
                       {QStringLiteral("-1938"), QStringLiteral("-968,99"), QStringLiteral("0"),
                        QStringLiteral("968,99"), QStringLiteral("1938")});
    EXPECT_TRUE(v.p.dialogues.boites.isEmpty());
}

TEST(VueFrequentielle, DeuxCentCinquanteSixCasesA8000HzToutesAffichees) {
    Vue v(Cosinus(8, 8000, 20));
    EXPECT_EQ(v.prem(), QStringLiteral("0"));
    EXPECT_EQ(v.dern(), QStringLiteral("255"));
    const Colonnes c = ColonnesDe(v.f().Module1->image(), Vert);
    // Centre case 127 is at x = 190, so case 0 falls at 190 - 127 = 63.
    EXPECT_EQ(c.premiere, 63);
    // Case 255 is at 63 + 255 = 318, but its end point is not drawn. A flat last segment therefore
    // stops at 317, while a steep one can still leave green in column 318.
    EXPECT_GE(c.derniere, 317);
    EXPECT_LE(c.derniere, 318);
    // Les deux raies du cosinus touchent le haut, un pixel par case : 190 ± 20.
    EXPECT_EQ(v.f().Module1->image().pixel(170, 0), Vert);
    EXPECT_EQ(v.f().Module1->image().pixel(210, 0), Vert);
    VerifierEtiquettes(*v.f().Module1,
                       {QStringLiteral("-5625"), QStringLiteral("-2812,5"), QStringLiteral("0"),
                        QStringLiteral("2812,5"), QStringLiteral("5625")});
}

TEST(VueFrequentielle, SoixanteQuatreCasesCinqPixelsAPart) {
    Vue v(Cosinus(6, 8000, 5, 1, true));
    const QImage& module = v.f().Module1->image();
    const QImage& phase = v.f().Phase1->image();
    const int hM = module.height() / 2;
    const int hP = phase.height() / 2;
    ASSERT_EQ(hM, 49);
    ASSERT_EQ(hP, 40);
    const Colonnes c = ColonnesDe(module, Vert);
    // Centre case 31 at x = 190 and five pixels per case put case 0 at 190 - 5 * 31 = 35 and case
    // 63 at 350.
    EXPECT_EQ(c.premiere, 35);
    EXPECT_LE(c.derniere, 350);
    // Sommets de la courbe, sauf le dernier (point d'arrivée exclu) et ceux que
    // recouvrent les lignes de grille (x = 100, 190, 280).
    for (int k = 0; k < 63; ++k) {
        const int x = 35 + 5 * k;
        // The two peaks lie five cases either side of centre case 31, at cases 26 and 36, or x =
        // 165 and x = 215.
        const bool raie = k == 31 - 5 || k == 31 + 5;
        if (x == 100 || x == 190 || x == 280) {
            continue;
        }
        // Raies au maximum (y = 0), le reste nul sur la ligne médiane.
        EXPECT_EQ(module.pixel(x, raie ? 0 : hM), Vert) << k;
    }
    // Sinus : +i·A/2 à la case 26 (phase 1,575, y = 20), −i·A/2 à la case 36 (y = 60).
    EXPECT_EQ(phase.pixel(35 + 5 * 26, 20), Vert);
    EXPECT_EQ(phase.pixel(35 + 5 * 36, 60), Vert);
    // A 90-pixel grid step covers 18 cases of 8000 / 64 = 125 Hz, hence 2250 Hz. The outer labels
    // lie beyond the available cases but are still written.
    VerifierEtiquettes(*v.f().Module1,
                       {QStringLiteral("-4500"), QStringLiteral("-2250"), QStringLiteral("0"),
                        QStringLiteral("2250"), QStringLiteral("4500")});
}

TEST(VueFrequentielle, DeuxCasesUnSeulSegment) {
    SignalDeTest s;
    s.nbPoints = 2;
    s.expo = 1;
    // Samples 3 and 1 have sum 4 and difference 2; divided by N = 2 they give modules 2 and 1.
    s.echantillon = [](int, int32_t j) { return j == 1 ? 3 : 1; };
    Vue v(s);
    const QImage& module = v.f().Module1->image();
    // Case 0 : 2 = maximum, en haut ; case 1 : 1, à 49 − 49/2 = 24,5, arrondi au pair 24.
    EXPECT_EQ(module.pixel(190, 0), Vert);
    const Colonnes c = ColonnesDe(module, Vert);
    EXPECT_EQ(c.premiere, 190);
    // Case 1 is 180 pixels from case 0, at x = 370, and the excluded end point leaves 369 as the
    // last green column.
    EXPECT_EQ(c.derniere, 369);
    EXPECT_EQ(module.pixel(369, 24), Vert);
    EXPECT_NE(module.pixel(369, 25), Vert);
    EXPECT_EQ(v.prem(), QStringLiteral("0"));
    EXPECT_EQ(v.dern(), QStringLiteral("1"));
}

TEST(VueFrequentielle, DefilementAuxDeuxBouts) {
    // Raies aux cases 0 et 4094 : tout en haut, au centre puis juste avant.
    Vue v(Cosinus(12, 44100, 2047));
    // Qt emits valueChanged only when the value differs; the bar stood at 2047, so this triggers a
    // redraw centred on case 0.
    v.f().ScrollBar2->setValue(0); // comme l'utilisateur
    EXPECT_EQ(v.prem(), QStringLiteral("0"));
    EXPECT_EQ(v.dern(), QStringLiteral("180"));
    Colonnes c = ColonnesDe(v.f().Module1->image(), Vert);
    EXPECT_EQ(v.f().Module1->image().pixel(190, 0), Vert);
    EXPECT_EQ(c.premiere, 190);
    EXPECT_LE(c.derniere, 370);
    EXPECT_GE(c.derniere, 369);
    // Case 0 is 2047 cases below zero frequency: -2047 * 10.7666 = -22039 at the centre, with
    // steps of 969 Hz to either side.
    VerifierEtiquettes(*v.f().Module1, {QStringLiteral("-23977"), QStringLiteral("-23008"),
                                        QStringLiteral("-22039"), QStringLiteral("-21070"),
                                        QStringLiteral("-20101")});

    v.f().ScrollBar2->setValue(4095);
    // 4095 - 180 = 3915 on the left, while the right edge is clamped to the last case.
    EXPECT_EQ(v.prem(), QStringLiteral("3915"));
    EXPECT_EQ(v.dern(), QStringLiteral("4095"));
    c = ColonnesDe(v.f().Module1->image(), Vert);
    EXPECT_EQ(v.f().Module1->image().pixel(189, 0), Vert);
    EXPECT_GE(c.premiere, 10);
    EXPECT_LE(c.premiere, 11);  // la ligne de grille x = 10 recouvre la case 3915
    EXPECT_EQ(c.derniere, 189); // la case 4095 est le point d'arrivée, exclu
}

TEST(VueFrequentielle, AxesEtGrilleNoirs) {
    Vue v(Cosinus(8, 8000, 3, 2));
    for (BoiteDessin* module : {v.f().Module1, v.f().Module2}) {
        const QImage& image = module->image();
        EXPECT_EQ(image.pixel(10, 50), Noir);
        EXPECT_EQ(image.pixel(370, 50), Noir);
        // The axis is drawn towards x = 371, so column 370 is its last black pixel; the grid lines
        // likewise end at row 53 and not 54.
        EXPECT_NE(image.pixel(371, 50), Noir); // point d'arrivée exclu
        for (int x : {10, 100, 190, 280, 370}) {
            EXPECT_EQ(image.pixel(x, 5), Noir) << x;
            EXPECT_EQ(image.pixel(x, 53), Noir) << x;
            EXPECT_NE(image.pixel(x, 4), Noir) << x;
        }
        EXPECT_NE(image.pixel(100, 54), Noir);
    }
    for (BoiteDessin* phase : {v.f().Phase1, v.f().Phase2}) {
        const QImage& image = phase->image();
        EXPECT_EQ(image.pixel(10, 40), Noir);
        EXPECT_EQ(image.pixel(370, 40), Noir);
        EXPECT_EQ(image.pixel(280, 44), Noir);
        EXPECT_NE(image.pixel(280, 45), Noir);
    }
    VerifierEtiquettes(*v.f().Module2,
                       {QStringLiteral("-5625"), QStringLiteral("-2812,5"), QStringLiteral("0"),
                        QStringLiteral("2812,5"), QStringLiteral("5625")});
}

TEST(VueFrequentielle, MonoLaisseLesVuesDuCanal2Vides) {
    Vue v(Cosinus(8, 8000, 3));
    EXPECT_FALSE(EstVide(*v.f().Module1));
    EXPECT_TRUE(EstVide(*v.f().Module2));
    EXPECT_TRUE(EstVide(*v.f().Phase2));
    // A click redraws the views, and that path must also leave channel 2 empty for a mono signal.
    QTest::mouseClick(v.f().Phase1, Qt::LeftButton);
    EXPECT_TRUE(EstVide(*v.f().Module2));
    EXPECT_TRUE(EstVide(*v.f().Phase2));
}

TEST(VueFrequentielle, SpectresNulsUnSeulAvertissementPuisLignesMediane) {
    Vue v(Cosinus(8, 8000, -1, 2));
    // Both channels are null, yet the single message names channel 1 only.
    EXPECT_EQ(v.p.dialogues.avertissements(), QStringList{ModuleNul});
    EXPECT_EQ(v.p.etat().MaxModule, 1.0f);
    for (BoiteDessin* boite : {v.f().Module1, v.f().Phase1, v.f().Module2, v.f().Phase2}) {
        const QImage& image = boite->image();
        const int milieu = image.height() / 2;
        int verts = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == Vert) {
                    // The module curve lies on row 49, just above the black axis at row 50, so it
                    // stays visible; the phase curve shares row 40 with its axis and is painted
                    // over.
                    ASSERT_EQ(y, milieu) << boite->objectName().toStdString();
                    ++verts;
                }
            }
        }
        // Modules : colonnes 63 à 317 moins les trois lignes de grille qui les recouvrent ;
        // phases : entièrement sous l'axe noir de la ligne médiane.
        const bool estModule = boite == v.f().Module1 || boite == v.f().Module2;
        // Columns 63 to 317 make 255, less the grid lines at 100, 190 and 280, which leaves 252.
        EXPECT_EQ(verts, estModule ? 252 : 0) << boite->objectName().toStdString();
        if (!estModule) {
            EXPECT_EQ(image.pixel(63, milieu), Noir);
        }
    }
    QTest::mouseClick(v.f().Module1, Qt::LeftButton);
    // Redrawing by click must not repeat the warning raised by the transform.
    EXPECT_EQ(v.p.dialogues.avertissements().size(), 1);
}

TEST(VueFrequentielle, PositionAuDelaDesCasesSeulementAxesGrilleEtEtiquettes) {
    Vue v(Cosinus(12, 44100, 100));
    ChampDe(v.p, Champ::Expo).setText(QStringLiteral("3")); // N = 8, barre restée à 2047
    // Editing the exponent clears the views at once; the click below is what draws them again.
    EXPECT_TRUE(EstVide(*v.f().Module1));
    QTest::mouseClick(v.f().Module1, Qt::LeftButton);
    // With N = 8 the view spans four cases either side, so it starts at 2047 - 4 = 2043 while the
    // end is clamped to 7. The start exceeds the end, and no curve is drawn.
    EXPECT_EQ(v.prem(), QStringLiteral("2043"));
    EXPECT_EQ(v.dern(), QStringLiteral("7"));
    EXPECT_EQ(ColonnesDe(v.f().Module1->image(), Vert).premiere, -1);
    EXPECT_EQ(ColonnesDe(v.f().Phase1->image(), Vert).premiere, -1);
    EXPECT_EQ(v.f().Module1->image().pixel(190, 50), Noir);
    EXPECT_EQ(v.f().Module1->image().pixel(190, 5), Noir);
    EXPECT_TRUE(v.p.dialogues.boites.isEmpty());
}

TEST(VueFrequentielle, UnSeulEchantillonAuCentreA0Hz) {
    SignalDeTest s;
    s.nbPoints = 1;
    s.expo = 0;
    s.echantillon = [](int, int32_t) { return -5; }; // phase π : en haut, hors de l'axe
    Vue v(s);
    const QImage& module = v.f().Module1->image();
    // With N = 1 there is no segment to draw, so the single case must appear as one green column
    // at the centre.
    const Colonnes c = ColonnesDe(module, Vert);
    EXPECT_EQ(c.premiere, 190);
    EXPECT_EQ(c.derniere, 190);
    EXPECT_EQ(module.pixel(190, 0), Vert);
    EXPECT_EQ(v.f().Phase1->image().pixel(190, 0), Vert);
    EXPECT_EQ(ColonnesDe(v.f().Phase1->image(), Vert).derniere, 190);
    EXPECT_EQ(v.prem(), QStringLiteral("0"));
    EXPECT_EQ(v.dern(), QStringLiteral("0"));
    VerifierEtiquettes(*v.f().Module1, QStringList(5, QStringLiteral("0")));
    EXPECT_TRUE(v.p.dialogues.boites.isEmpty());
}

TEST(VueFrequentielle, SansSignal) {
    // Vue is not used here because its constructor loads a signal.
    ProgrammeTest p;
    GroupeFourier& f = p.fenetre().fourier();
    // Moving the bar without a signal stays silent, whereas the click that follows raises the
    // warning.
    f.ScrollBar2->setValue(7);
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
    QTest::mouseClick(f.Module2, Qt::LeftButton);
    EXPECT_EQ(p.dialogues.avertissements(), QStringList{PasDeSignal});
    EXPECT_TRUE(EstVide(*f.Module1));
}
