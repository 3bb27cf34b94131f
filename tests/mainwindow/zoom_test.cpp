#include "common/toile.h"
#include "mainwindow/barre_defilement.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/pyramide_min_max.h"
#include "mainwindow/tsonagrix.h"
#include "mainwindow/zoom_temporel.h"
#include "support/fabrique_wave.h"
#include "support/impression_qt.h"
#include "support/programme_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <random>

namespace {

const QColor Aqua(0, 255, 255);
const QColor Rouge(255, 0, 0);

// Échantillons pseudo-aléatoires d'amplitude a, trame j à l'indice j (1 à n).
std::vector<int32_t> Hasard(int32_t n, int32_t a, unsigned graine) {
    std::mt19937 g(graine);
    std::uniform_int_distribution<int32_t> d(-a, a);
    std::vector<int32_t> v(static_cast<std::size_t>(n) + 1);
    for (int32_t j = 1; j <= n; ++j) {
        v[static_cast<std::size_t>(j)] = d(g);
    }
    return v;
}

MinMax Direct(const std::vector<int32_t>& canal, int64_t debut, int64_t fin) {
    MinMax m{canal[static_cast<std::size_t>(debut)], canal[static_cast<std::size_t>(debut)]};
    for (int64_t j = debut; j <= fin; ++j) {
        m.min = std::min(m.min, canal[static_cast<std::size_t>(j)]);
        m.max = std::max(m.max, canal[static_cast<std::size_t>(j)]);
    }
    return m;
}

} // namespace

// La pyramide donne, pour tout intervalle, le min et le max d'une lecture directe : bouts
// non alignés, blocs entiers, dernier bloc partiel, signal d'une trame.
TEST(PyramideMinMax, CommeUneLectureDirecte) {
    for (const int32_t n : {1, 15, 16, 17, 100, 1000, 4099}) {
        const std::vector<int32_t> canal = Hasard(n, 30000, static_cast<unsigned>(n));
        PyramideMinMax p;
        p.construire(canal.data(), n);
        std::mt19937 g(7);
        for (int i = 0; i < 400; ++i) {
            int32_t a = std::uniform_int_distribution<int32_t>(1, n)(g);
            int32_t b = std::uniform_int_distribution<int32_t>(1, n)(g);
            if (a > b) {
                std::swap(a, b);
            }
            const MinMax attendu = Direct(canal, a, b);
            const MinMax lu = p.minMax(a, b);
            ASSERT_EQ(lu.min, attendu.min) << n << " " << a << "…" << b;
            ASSERT_EQ(lu.max, attendu.max) << n << " " << a << "…" << b;
        }
        const MinMax tout = p.minMax(1, n);
        EXPECT_EQ(tout.max, Direct(canal, 1, n).max);
    }
    // Environ un octet par trame (8 octets par bloc de 16, 32, 64…).
    const std::vector<int32_t> grand = Hasard(524288, 100, 3);
    PyramideMinMax p;
    p.construire(grand.data(), 524288);
    EXPECT_LE(p.octets(), std::size_t{524288});
}

// Chaque colonne de l'enveloppe, à plusieurs échelles et positions, vaut le min et le max
// direct de ses trames et de la dernière trame de la colonne précédente ; la dernière
// colonne peut être partielle.
TEST(EnveloppeColonne, ColonnesContreUnMinMaxDirect) {
    struct Cas {
        int32_t n, v, k;
    };
    const Cas cas[] = {{5000, 0, 2}, {5000, 37, 4}, {5000, 1001, 16}, {5000, 0, 64},
                       {1, 0, 2},    {3000, 5, 8},  {777, 0, 4}};
    for (const Cas& c : cas) {
        const std::vector<int32_t> canal = Hasard(c.n, 20000, 11);
        PyramideMinMax p;
        p.construire(canal.data(), c.n);
        for (int32_t col = 0; TrameDeColonne(c.v, c.k, col) <= c.n && col <= 400; ++col) {
            const int64_t premiere = TrameDeColonne(c.v, c.k, col);
            const int64_t debut = col > 0 ? premiere - 1 : premiere;
            const MinMax attendu = Direct(canal, std::max<int64_t>(1, debut),
                                          std::min<int64_t>(premiere + c.k - 1, c.n));
            const MinMax lu = EnveloppeColonne(p, c.v, c.k, col, c.n);
            ASSERT_EQ(lu.min, attendu.min) << c.n << "/" << c.v << "/" << c.k << " colonne " << col;
            ASSERT_EQ(lu.max, attendu.max) << c.n << "/" << c.v << "/" << c.k << " colonne " << col;
        }
    }
    EXPECT_EQ(EchelleToutLeSignal(16538, 361), 64);
    EXPECT_EQ(EchelleToutLeSignal(362, 361), 1);
    EXPECT_EQ(EchelleToutLeSignal(363, 361), 2);
    EXPECT_EQ(EchelleToutLeSignal(1, 361), 1);
}

namespace {

struct Zoom {
    ProgrammeTest p;
    DossierWave dossier;

    TSonagrix& f() { return p.fenetre(); }
    GroupeSignaux& s() { return f().signaux(); }
    int32_t k() { return f().vueTemporelle().tramesParColonne(); }
    void menu(const char* nom) { p.menu(QString::fromUtf8(nom)); }

    void ouvrir(int32_t n, int canaux = 2) {
        DescriptionWave d = DescriptionWave::Canonique(static_cast<uint16_t>(canaux), 16, 8000);
        for (int32_t j = 1; j <= n; ++j) {
            for (int c = 0; c < canaux; ++c) {
                // Dents de scie faibles et une crête : la bande reste visible au-dessus.
                d.echantillons.push_back(static_cast<int32_t>((j % 97) * 30 - 1400 +
                                                              (j == n / 2 ? 15000 : 0) - c * 100));
            }
        }
        p.dialogues.choisirFichier(dossier.ecrire(QStringLiteral("son.wav"), OctetsWave(d)));
        p.menu(QStringLiteral("Ouvrir1"));
        QCoreApplication::processEvents();
    }
    // Colonnes de la vue (pixels logiques) dont le haut est cyan, lues aux pixels de l'image.
    std::vector<int> colonnesAqua() {
        const BoiteDessin& vue = *s().GraphTemp1;
        const PixelsImage px{vue.densite()};
        std::vector<int> c;
        for (int x = 0; x < vue.width(); ++x) {
            if (vue.image().pixelColor(px(x), 0) == Aqua) {
                c.push_back(x);
            }
        }
        return c;
    }
};

} // namespace

// Zoom arrière puis « Un point par colonne » ramène la vue d'aujourd'hui, pixel pour pixel.
TEST(ZoomTemporel, UnPointParColonneRendLaVueDAujourdhui) {
    Zoom z;
    z.ouvrir(20000);
    const QImage vue1 = z.s().GraphTemp1->image().copy();
    const QImage vue2 = z.s().GraphTemp2->image().copy();
    z.menu("ZoomArriere1");
    EXPECT_EQ(z.k(), 2);
    EXPECT_FALSE(z.s().GraphTemp1->image() == vue1);
    z.menu("UnPointParColonne1");
    EXPECT_EQ(z.k(), 1);
    EXPECT_TRUE(z.s().GraphTemp1->image() == vue1);
    EXPECT_TRUE(z.s().GraphTemp2->image() == vue2);
    EXPECT_EQ(z.s().DernierPoint->text(), QStringLiteral("362"));
    EXPECT_EQ(z.s().ScrollBar1->maximum(), 20000 - 362);
    EXPECT_EQ(z.s().ScrollBar1->singleStep(), 1);
    EXPECT_EQ(z.s().ScrollBar1->pageStep(), 2000);
}

// Champs de bord, barre et bande à plusieurs échelles (intervalle de 4096 trames à partir de
// 1, vue de 362 colonnes).
TEST(ZoomTemporel, ChampsBarreEtBandeSuiventLEchelle) {
    struct Cas {
        int crans; // zooms arrière depuis une trame par colonne
        int32_t k;
        const char* dernier;
        int maximum;
        int pas;
        int bandeDroite; // dernière colonne aqua
    };
    const Cas cas[] = {
        {1, 2, "724", 20000 - 724, 722, 371},
        {3, 8, "2896", 20000 - 2896, 2888, 371},
        {4, 16, "5792", 20000 - 5792, 5776, 10 + 4095 / 16},
        {6, 64, "20000", 0, 23104, 10 + 4095 / 64},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.k);
        Zoom z;
        z.ouvrir(20000);
        for (int i = 0; i < c.crans; ++i) {
            z.menu("ZoomArriere1");
        }
        ASSERT_EQ(z.k(), c.k);
        EXPECT_EQ(z.s().PremierPoint->text(), QStringLiteral("1"));
        EXPECT_EQ(z.s().DernierPoint->text(), QString::fromUtf8(c.dernier));
        EXPECT_EQ(z.s().ScrollBar1->maximum(), c.maximum);
        EXPECT_EQ(z.s().ScrollBar1->singleStep(), c.k);
        EXPECT_EQ(z.s().ScrollBar1->pageStep(), std::min(c.pas, 32767));
        const std::vector<int> aqua = z.colonnesAqua();
        ASSERT_FALSE(aqua.empty());
        EXPECT_EQ(aqua.front(), 10);
        EXPECT_EQ(aqua.back(), c.bandeDroite);
    }
}

// Un défilement à 8 trames par colonne : les champs suivent, la bande se décale d'autant de
// colonnes, une trame analysée donne au moins une colonne.
TEST(ZoomTemporel, DefilementEtBandeDUneColonne) {
    Zoom z;
    z.ouvrir(20000);
    z.f().definirTexteChamp(Champ::Ana1, QStringLiteral("100"));
    z.f().definirTexteChamp(Champ::Expo, QStringLiteral("1")); // trames 100 et 101
    ASSERT_EQ(z.p.etat().FinAna, 101);
    for (int i = 0; i < 3; ++i) {
        z.menu("ZoomArriere1");
    }
    ASSERT_EQ(z.k(), 8);
    z.s().ScrollBar1->definirPosition(40);
    EXPECT_EQ(z.s().PremierPoint->text(), QStringLiteral("41"));
    EXPECT_EQ(z.s().DernierPoint->text(), QStringLiteral("2936"));
    EXPECT_EQ(z.colonnesAqua(), std::vector<int>{10 + (100 - 41) / 8});
    // Taper le premier point : la vue s'y place, comme à une trame par colonne.
    z.s().PremierPoint->definirTexte(QStringLiteral("1001"));
    EXPECT_EQ(z.p.etat().DebutVue, 1000);
    EXPECT_EQ(z.s().DernierPoint->text(), QStringLiteral("3896"));
    EXPECT_EQ(z.s().ScrollBar1->value(), 1000);
}

// Un changement d'échelle, une ligne datée ; une commande qui ne change rien, aucune.
TEST(ZoomTemporel, UneLigneDuJournalParChangement) {
    Zoom z;
    z.ouvrir(20000);
    const qsizetype avant = z.p.messagesJournal().size();
    z.menu("ZoomAvant1"); // déjà une trame par colonne
    z.menu("ToutLeSignal1");
    z.menu("ToutLeSignal1");
    z.menu("ZoomAvant1");
    z.menu("UnPointParColonne1");
    EXPECT_EQ(z.p.messagesJournal().mid(avant),
              (QStringList{QStringLiteral(" : vue temporelle à 64 trames par colonne"),
                           QStringLiteral(" : vue temporelle à 32 trames par colonne"),
                           QStringLiteral(" : vue temporelle à 1 trame par colonne")}));
}

// Tout le signal montré, un clic place le premier point comme s'il était tapé : mêmes
// champs, même bande, mêmes lignes du journal ; rapprocher garde ce point dans la vue.
TEST(ZoomTemporel, CliquerSurLaVueEntierePlaceLIntervalle) {
    Zoom clic;
    clic.ouvrir(16538, 1);
    clic.menu("ToutLeSignal1");
    ASSERT_EQ(clic.k(), 64);
    const qsizetype avant = clic.p.messagesJournal().size();
    QTest::mouseClick(clic.s().GraphTemp1, Qt::LeftButton, {}, QPoint(10 + 36, 20));
    const int32_t trame = 1 + 36 * 64;
    EXPECT_EQ(clic.s().Ana1->text(), QString::number(trame));

    Zoom tape;
    tape.ouvrir(16538, 1);
    tape.menu("ToutLeSignal1");
    const qsizetype avantTape = tape.p.messagesJournal().size();
    tape.s().Ana1->definirTexte(QString::number(trame));
    EXPECT_EQ(clic.p.etat().DebutAna, tape.p.etat().DebutAna);
    EXPECT_EQ(clic.s().AnaFin->text(), tape.s().AnaFin->text());
    EXPECT_EQ(clic.p.messagesJournal().mid(avant), tape.p.messagesJournal().mid(avantTape));
    EXPECT_TRUE(clic.s().GraphTemp1->image() == tape.s().GraphTemp1->image());

    for (int i = 0; i < 6; ++i) {
        clic.menu("ZoomAvant1");
    }
    ASSERT_EQ(clic.k(), 1);
    EXPECT_LE(clic.p.etat().DebutVue + 1, trame);
    EXPECT_GE(clic.p.etat().DebutVue + 1 + clic.p.etat().LargeurVue1, trame);
    // Hors de la vue entière, un clic redessine seulement.
    const QString ana1 = clic.s().Ana1->text();
    QTest::mouseClick(clic.s().GraphTemp1, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_EQ(clic.s().Ana1->text(), ana1);
}

// Ctrl + molette : autour de la colonne sous le pointeur ; sans Ctrl, rien.
TEST(ZoomTemporel, MoletteAvecCtrlAutourDuPointeur) {
    Zoom z;
    z.ouvrir(20000);
    z.s().ScrollBar1->definirPosition(5000);
    const auto tourner = [&](int delta, Qt::KeyboardModifiers touches) {
        QWheelEvent roue(QPointF(110, 20), z.s().GraphTemp1->mapToGlobal(QPointF(110, 20)),
                         QPoint(), QPoint(0, delta), Qt::NoButton, touches, Qt::NoScrollPhase,
                         false);
        QCoreApplication::sendEvent(z.s().GraphTemp1, &roue);
    };
    tourner(-120, Qt::NoModifier);
    EXPECT_EQ(z.k(), 1);
    tourner(-240, Qt::ControlModifier);
    ASSERT_EQ(z.k(), 4);
    // La trame 5101, sous le pointeur (colonne 100), y reste.
    EXPECT_EQ(z.p.etat().DebutVue + 1 + 100 * 4, 5101);
    tourner(120, Qt::ControlModifier);
    EXPECT_EQ(z.k(), 2);
    EXPECT_EQ(z.p.etat().DebutVue + 1 + 100 * 2, 5101);
}

TEST(ZoomTemporel, MenuRaccourcisEtSansSignal) {
    Zoom z;
    const std::pair<const char*, QList<QKeySequence>> entrees[] = {
        {"ZoomArriere1", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"ZoomAvant1",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {"ToutLeSignal1", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {"UnPointParColonne1", {QKeySequence(Qt::CTRL | Qt::Key_1)}},
    };
    for (const auto& [nom, raccourcis] : entrees) {
        auto* action = z.f().findChild<QAction*>(QString::fromUtf8(nom));
        ASSERT_NE(action, nullptr) << nom;
        EXPECT_EQ(action->shortcuts(), raccourcis) << nom;
        action->trigger();
    }
    EXPECT_EQ(z.p.dialogues.avertissements(),
              QStringList(4, QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé")));
    EXPECT_EQ(z.k(), 1);
}
