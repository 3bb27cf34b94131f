/*
 * Drives the time view through the program window: a WAVE file is built, written to a test folder
 * and opened by the menu, then the result is read back from fields, scroll bar, messages and image
 * pixels. Vue bundles the program, the folder and shortcuts to the state, and the helpers below it
 * turn pixels into values that compare exactly. At one frame per column, frame j sits at x = 10 +
 * (j − 1 − DebutVue), and the last frame drawn ends a segment without colouring its own column.
 * The trace counter catches redundant redraws.
 */
#include "mainwindow/vue_temporelle.h"

#include "mainwindow/barre_etat.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/tsonagrix.h"
#include "support/fabrique_wave.h"
#include "support/impression_qt.h"
#include "support/programme_test.h"
#include "wave/fenetre_temoin.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Aqua(0, 255, 255);
const QColor Rouge(255, 0, 0);
const QString PasDeSignal = QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé");
const QString PasEntier = QStringLiteral("Entrer une expression valide de nombre entier");

struct Vue {
    ProgrammeTest p;
    DossierWave dossier;

    TSonagrix& f() { return p.fenetre(); }
    EtatAnalyse& e() { return p.etat(); }
    GroupeSignaux& s() { return f().signaux(); }
    long traces() { return f().vueTemporelle().traces(); }

    // Ouvre un signal 16 bits dont les échantillons sont donnés entrelacés.
    void ouvrir(int canaux, const std::vector<int32_t>& echantillons,
                const QString& nom = QStringLiteral("signal.wav")) {
        DescriptionWave d = DescriptionWave::Canonique(static_cast<uint16_t>(canaux), 16, 8000);
        d.echantillons = echantillons;
        // The answer to the file dialog is set before the menu is triggered, because the menu
        // action is what asks for it.
        p.dialogues.choisirFichier(dossier.ecrire(nom, OctetsWave(d)));
        p.menu(QStringLiteral("Ouvrir1"));
    }
    // n trames stéréo, canal 1 puis canal 2 par les fonctions données.
    template <class F1, class F2> void ouvrirStereo(int n, F1 c1, F2 c2) {
        std::vector<int32_t> v;
        for (int j = 1; j <= n; ++j) {
            v.push_back(c1(j));
            v.push_back(c2(j));
        }
        ouvrir(2, v);
    }
    // Boîtes de message montrées (les boîtes de fichiers mises à part).
    QStringList messages() {
        return p.dialogues.avertissements() + p.dialogues.erreurs() + p.dialogues.questions();
    }
    // Sends one key event per character, so the field sees each intermediate text: typing 100 goes
    // through 1 and 10. setText, used further down, delivers the whole text as a single change.
    void taper(ChampTexte* champ, const QString& texte) { QTest::keyClicks(champ, texte); }
    void vider(ChampTexte* champ) {
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Backspace);
    }
};

// Returns, in ascending order, the columns of one row whose colour equals couleur exactly. A
// blended pixel does not count, and no match gives an empty list.
std::vector<int> Colonnes(const QImage& image, int ligne, QColor couleur) {
    std::vector<int> c;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, ligne) == couleur) {
            c.push_back(x);
        }
    }
    return c;
}

std::vector<int> Intervalle(int de, int a) {
    std::vector<int> c;
    for (int x = de; x <= a; ++x) {
        c.push_back(x);
    }
    return c;
}

bool Vide(const BoiteDessin& boite) {
    const QColor fond = boite.palette().color(QPalette::Window);
    const QImage& image = boite.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != fond) {
                return false;
            }
        }
    }
    return true;
}

TEST(VueTemporelle, SignalStereoChargeAvecSesDeuxCourbes) {
    Vue v;
    // canal 1 : paliers 0, crête, 0… ; canal 2 : constant à la moitié de la crête
    v.ouvrirStereo(
        1000, [](int j) { return (j / 20) % 2 == 0 ? 0 : 1000; }, [](int) { return 500; });
    const EtatAnalyse& e = v.e();
    // The width counts segments, not points: 361 segments join 362 frames. Hence 362 in the last
    // field and a bar maximum of 1000 − 362 = 638, the offset at which frame 1000 is the last one
    // shown.
    EXPECT_EQ(e.LargeurVue1, 361);
    EXPECT_EQ(e.LargeurVue2, 361);
    EXPECT_EQ(v.s().PremierPoint->text(), QStringLiteral("1"));
    EXPECT_EQ(v.s().DernierPoint->text(), QStringLiteral("362"));
    EXPECT_EQ(v.s().ScrollBar1->maximum(), 1000 - 362);
    EXPECT_EQ(v.s().ScrollBar1->value(), 0);
    EXPECT_EQ(v.f().barreEtat().textePanneau(1), QStringLiteral("Tracé temporel terminé."));
    EXPECT_TRUE(v.messages().isEmpty());

    const QImage& vue1 = v.s().GraphTemp1->image();
    const int h = vue1.height() / 2;
    // Trames 1 à 19 à 0 (ligne médiane), 20 à 39 à la crête (ligne 0) : x = 10 + (j − 1).
    for (int x = 10; x <= 27; ++x) {
        EXPECT_EQ(vue1.pixelColor(x, h), Rouge) << x;
    }
    for (int x = 30; x <= 47; ++x) {
        EXPECT_EQ(vue1.pixelColor(x, 0), Rouge) << x;
    }
    EXPECT_NE(vue1.pixelColor(9, h), Rouge);
    // Frame 362 would be at x = 371 and its sample is 0 (362 / 20 = 18, even), yet the column
    // stays uncoloured because that frame is only the end of the last segment.
    EXPECT_NE(vue1.pixelColor(371, h), Rouge);
    const QImage& vue2 = v.s().GraphTemp2->image();
    const int h2 = vue2.height() / 2;
    // 500 is half the peak of 1000 found on channel 1. Both channels share one scale, so channel 2
    // stays half of h2 above the middle row over all 361 columns.
    EXPECT_EQ(Colonnes(vue2, h2 - h2 / 2, Rouge), Intervalle(10, 370));
}

TEST(VueTemporelle, BandeLueDansLesPixels) {
    Vue v;
    v.ouvrirStereo(
        1000, [](int j) { return j % 50; }, [](int j) { return j % 30; });
    struct Cas {
        int32_t debutVue, debut, fin;
        std::vector<int> colonnes;
    };
    // The band is cut to the view and leaves out the column of its last frame. With debutVue 100,
    // frames 150 to 300 go from 10 + (150 − 101) = 59 to 10 + (300 − 101) − 1 = 208. Frames 400 to
    // 500 lie beyond frame 362 and give nothing; 361 to 400 keep the single column 370.
    const std::vector<Cas> table = {
        {0, 1, 100, Intervalle(10, 108)},
        {0, 1, 512, Intervalle(10, 370)},
        {0, 400, 500, {}},
        {600, 1, 512, {}},
        {100, 50, 1000, Intervalle(10, 370)},
        {100, 150, 300, Intervalle(59, 208)},
        {0, 361, 400, {370}},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.debutVue);
        SCOPED_TRACE(c.debut);
        v.e().DebutAna = c.debut;
        v.e().FinAna = c.fin;
        v.s().ScrollBar1->definirPosition(c.debutVue);
        v.f().vueTemporelle().TraceTemp();
        EXPECT_EQ(v.e().DebutVue, c.debutVue);
        for (BoiteDessin* boite : {v.s().GraphTemp1, v.s().GraphTemp2}) {
            const QImage& image = boite->image();
            // Lowest row of the band. An odd height leaves its last row outside: heights 100 and
            // 101 both give 99. The samples are never negative, so the curve stays off this row
            // and the band can be read whole.
            const int bas = 2 * (v.s().GraphTemp1->height() / 2) - 1;
            EXPECT_EQ(Colonnes(image, bas, Aqua), c.colonnes);
            // La bande couvre les lignes 0 à 2h − 1 ; seule la courbe passe dessus.
            for (const int x : c.colonnes) {
                for (int y = 0; y <= bas; ++y) {
                    const QColor pixel = image.pixelColor(x, y);
                    ASSERT_TRUE(pixel == Aqua || pixel == Rouge) << x << ", " << y;
                }
            }
        }
    }
}

TEST(VueTemporelle, JaugeParPointDuCanal1) {
    Vue v;
    v.ouvrirStereo(
        800, [](int j) { return j; }, [](int j) { return -j; });
    // A second VueTemporelle works on the same state and widgets, with a recording window in place
    // of the real one. Its own trace counter starts at zero, hence exactly 1 after the call.
    FenetreTemoin temoin(v.f());
    VueTemporelle vue(v.e(), temoin,
                      {*v.s().GraphTemp1, *v.s().GraphTemp2, *v.s().ScrollBar1, *v.s().PremierPoint,
                       *v.s().DernierPoint});
    vue.TraceTemp();
    // One gauge step per segment of channel 1; channel 2 adds none, which is why the last label
    // still names channel 1.
    EXPECT_EQ(temoin.progressions, 361);
    EXPECT_EQ(temoin.dernierLibelle, QStringLiteral("Tracé du signal sur canal 1 :"));
    EXPECT_FLOAT_EQ(temoin.derniereFraction, 1.0F);
    EXPECT_EQ(temoin.panneau(1), QStringList{QStringLiteral("Tracé temporel terminé.")});
    EXPECT_EQ(vue.traces(), 1);
}

TEST(VueTemporelle, TaperCentDansLePremierChampTraceUneFois) {
    Vue v;
    v.ouvrirStereo(
        5000, [](int j) { return j % 100; }, [](int j) { return j % 70; });
    ChampTexte* premier = v.s().PremierPoint;
    v.vider(premier);
    v.taper(premier, QStringLiteral("10"));
    const long avant = v.traces();
    v.taper(premier, QStringLiteral("0"));
    // The update also rewrites the fields and the bar; a count of one shows that these writes set
    // off no further trace. First frame 100 means offset 99 and last frame 99 + 362 = 461.
    EXPECT_EQ(v.traces(), avant + 1);
    EXPECT_EQ(v.e().DebutVue, 99);
    EXPECT_EQ(premier->text(), QStringLiteral("100"));
    EXPECT_EQ(v.s().DernierPoint->text(), QStringLiteral("461"));
    EXPECT_EQ(v.s().ScrollBar1->value(), 99);
    EXPECT_TRUE(v.messages().isEmpty());

    // Le dernier point fait de même, et un zéro de tête est remis en forme.
    ChampTexte* dernier = v.s().DernierPoint;
    v.vider(dernier);
    // 1, 10 and 100 are all below 362, the smallest possible last frame, so the view waits for the
    // fourth digit. 1000 then gives offset 638 and first frame 639.
    v.taper(dernier, QStringLiteral("100"));
    const long avantDernier = v.traces();
    v.taper(dernier, QStringLiteral("0"));
    EXPECT_EQ(v.traces(), avantDernier + 1);
    EXPECT_EQ(v.e().DebutVue, 1000 - 362);
    EXPECT_EQ(premier->text(), QStringLiteral("639"));
    EXPECT_EQ(v.s().ScrollBar1->value(), 638);
    const long avantZero = v.traces();
    v.f().definirTexteChamp(Champ::PremierPoint, QStringLiteral("0100"));
    EXPECT_EQ(v.traces(), avantZero + 1);
    EXPECT_EQ(premier->text(), QStringLiteral("100"));
    EXPECT_EQ(v.e().DebutVue, 99);
}

TEST(VueTemporelle, DefilementParLaBarre) {
    Vue v;
    v.ouvrirStereo(
        1000, [](int j) { return j; }, [](int j) { return j; });
    const long avant = v.traces();
    v.s().ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(v.traces(), avant + 1);
    EXPECT_EQ(v.e().DebutVue, 1);
    EXPECT_EQ(v.s().PremierPoint->text(), QStringLiteral("2"));
    EXPECT_EQ(v.s().DernierPoint->text(), QStringLiteral("363"));
    v.s().ScrollBar1->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(v.traces(), avant + 2);
    EXPECT_EQ(v.s().DernierPoint->text(), QStringLiteral("1000"));
}

TEST(VueTemporelle, EntreesHorsBornesVidesOuNonNumeriques) {
    Vue v;
    v.ouvrirStereo(
        1000, [](int j) { return j; }, [](int j) { return j; });
    ChampTexte* premier = v.s().PremierPoint;
    ChampTexte* dernier = v.s().DernierPoint;
    const long avant = v.traces();
    struct Cas {
        ChampTexte* champ;
        const char* texte;
    };
    // Hors bornes : premier 0 ou au-delà de NbPoints − 361 ; dernier sous 362 ou au-delà.
    // Chaque texte arrive d'un coup, comme une seule frappe (collage).
    for (const Cas& c : {Cas{premier, "0"}, Cas{premier, "640"}, Cas{premier, "99999"},
                         Cas{dernier, "361"}, Cas{dernier, "1001"}, Cas{dernier, "0"}}) {
        // 640 is the first value refused for the first point, since 640 + 361 = 1001 exceeds the
        // 1000 frames. 361 is refused for the last point, since the view would have to start at
        // frame 0.
        c.champ->setText(QString::fromUtf8(c.texte));
        EXPECT_EQ(c.champ->text(), QString::fromUtf8(c.texte)); // le texte tapé reste
        EXPECT_EQ(v.e().DebutVue, 0);
    }
    v.vider(premier);
    v.vider(dernier);
    EXPECT_TRUE(v.messages().isEmpty());
    EXPECT_EQ(v.traces(), avant);

    // Un chiffre puis des lettres : une boîte par frappe qui laisse un non-chiffre.
    v.taper(premier, QStringLiteral("5a"));
    EXPECT_EQ(v.p.dialogues.avertissements(), QStringList{PasEntier});
    // The text goes 5a, 5ab, then 5a again after Backspace. Each state still holds a letter, so
    // even a deletion adds a warning.
    v.taper(premier, QStringLiteral("b"));
    QTest::keyClick(premier, Qt::Key_Backspace);
    EXPECT_EQ(v.p.dialogues.avertissements(), (QStringList{PasEntier, PasEntier, PasEntier}));
    QTest::keyClick(premier, Qt::Key_Backspace); // « 5 » : accepté
    EXPECT_EQ(v.p.dialogues.avertissements().size(), 3);
    EXPECT_EQ(v.e().DebutVue, 4);
    EXPECT_TRUE(v.p.dialogues.erreurs().isEmpty());

    // Trop de chiffres pour un entier 32 bits : le rapport général d'erreurs.
    const long avantGrand = v.traces();
    // The text is all digits but exceeds 2147483647, so it brings no whole-number warning: the
    // conversion error lands in the other list and the view stays at offset 4.
    dernier->setText(QStringLiteral("99999999999"));
    EXPECT_EQ(v.p.dialogues.erreurs(),
              QStringList{QStringLiteral("'99999999999' n'est pas une valeur entière correcte")});
    EXPECT_EQ(v.e().DebutVue, 4);
    EXPECT_EQ(v.traces(), avantGrand);
}

TEST(VueTemporelle, SignalPlusCourtQueLaVue) {
    Vue v;
    v.ouvrirStereo(
        2000, [](int j) { return j; }, [](int j) { return j; });
    // Offset 500 lies beyond the end of the next signal, so opening that one must bring the view
    // and the bar back to 0.
    v.s().ScrollBar1->definirPosition(500);
    ASSERT_EQ(v.e().DebutVue, 500);
    v.p.dialogues.oublier();

    v.ouvrirStereo(
        100, [](int) { return 0; }, [](int j) { return j == 1 ? 1 : 0; });
    EXPECT_TRUE(v.e().SignalValide);
    EXPECT_TRUE(v.messages().isEmpty()) << v.messages().join(u'|').toStdString();
    EXPECT_EQ(v.e().DebutVue, 0);
    EXPECT_EQ(v.s().ScrollBar1->maximum(), 0);
    EXPECT_EQ(v.s().ScrollBar1->value(), 0);
    EXPECT_EQ(v.s().PremierPoint->text(), QStringLiteral("1"));
    EXPECT_EQ(v.s().DernierPoint->text(), QStringLiteral("100"));
    EXPECT_EQ(v.f().barreEtat().textePanneau(1), QStringLiteral("Tracé temporel terminé."));
    // Courbe plate sur les trames 1 à 100 : colonnes 10 à 108, la dernière trame exclue.
    const QImage& vue1 = v.s().GraphTemp1->image();
    EXPECT_EQ(Colonnes(vue1, vue1.height() / 2, Rouge), Intervalle(10, 108));
    // Bande de l'intervalle 1…64.
    EXPECT_EQ(Colonnes(vue1, vue1.height() - 1 - vue1.height() % 2, Aqua), Intervalle(10, 72));

    // Aucune entrée ne fait défiler un signal court.
    const long avant = v.traces();
    v.vider(v.s().PremierPoint);
    v.taper(v.s().PremierPoint, QStringLiteral("1"));
    v.vider(v.s().DernierPoint);
    v.taper(v.s().DernierPoint, QStringLiteral("100"));
    EXPECT_EQ(v.traces(), avant);
    EXPECT_TRUE(v.messages().isEmpty());

    // Une seule trame : rien à relier, pas d'erreur.
    v.ouvrirStereo(
        1, [](int) { return 7; }, [](int) { return 7; });
    EXPECT_TRUE(v.p.dialogues.erreurs().isEmpty());
    EXPECT_EQ(v.s().DernierPoint->text(), QStringLiteral("1"));
}

TEST(VueTemporelle, CreteNulleSurLaLigneMediane) {
    Vue v;
    v.ouvrirStereo(
        500, [](int) { return 0; }, [](int) { return 0; });
    // A peak of 0 gives no ratio to scale by, yet both curves are expected on the middle row and
    // without a message.
    EXPECT_EQ(v.e().Crete, 0);
    EXPECT_TRUE(v.messages().isEmpty());
    for (BoiteDessin* boite : {v.s().GraphTemp1, v.s().GraphTemp2}) {
        const QImage& image = boite->image();
        EXPECT_EQ(Colonnes(image, image.height() / 2, Rouge), Intervalle(10, 370));
    }
    // Seulement négatif : la même échelle, rien au-dessus de la ligne médiane.
    v.ouvrirStereo(
        500, [](int j) { return -(j % 3); }, [](int) { return -32768; });
    // Negative samples do not raise the peak: even −32768 on channel 2 leaves it at 0. Frames
    // where j % 3 is 0 keep some red on the middle row.
    EXPECT_EQ(v.e().Crete, 0);
    EXPECT_TRUE(v.p.dialogues.erreurs().isEmpty());
    const QImage& image = v.s().GraphTemp1->image();
    for (int y = 0; y < image.height() / 2; ++y) {
        EXPECT_TRUE(Colonnes(image, y, Rouge).empty()) << y;
    }
    EXPECT_FALSE(Colonnes(image, image.height() / 2, Rouge).empty());
}

TEST(VueTemporelle, MonoLaisseLaVue2Vide) {
    Vue v;
    v.ouvrirStereo(
        1000, [](int j) { return j; }, [](int j) { return j; });
    // Checked first, so that the empty view found later proves an erasure and not a box that was
    // never drawn on.
    ASSERT_FALSE(Vide(*v.s().GraphTemp2));
    v.ouvrir(1, SignalTest(1000, 1), QStringLiteral("mono.wav"));
    EXPECT_TRUE(v.e().SignalValide);
    EXPECT_TRUE(Vide(*v.s().GraphTemp2));
    EXPECT_FALSE(Vide(*v.s().GraphTemp1));
    EXPECT_EQ(v.e().LargeurVue2, 361);
    v.s().ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_TRUE(Vide(*v.s().GraphTemp2));
}

TEST(VueTemporelle, SansSignalLeClicAvertit) {
    Vue v;
    QTest::mouseClick(v.s().GraphTemp1, Qt::LeftButton);
    QTest::mouseClick(v.s().GraphTemp2, Qt::LeftButton);
    EXPECT_EQ(v.p.dialogues.avertissements(), (QStringList{PasDeSignal, PasDeSignal}));
    EXPECT_EQ(v.traces(), 0);
}

TEST(VueTemporelle, LeDessinSurvitAUneRepeinture) {
    Vue v;
    v.ouvrirStereo(
        1000, [](int j) { return j % 200; }, [](int j) { return j % 100; });
    const QImage avant = v.s().GraphTemp1->image();
    v.s().GraphTemp1->repaint();
    QCoreApplication::processEvents();
    // grab renders the widget again, so this checks what is shown and not only the stored image.
    // The common format keeps a mere difference in storage from failing the comparison.
    EXPECT_EQ(v.s().GraphTemp1->grab().toImage().convertToFormat(QImage::Format_RGB32),
              avant.convertToFormat(QImage::Format_RGB32));
}

} // namespace
