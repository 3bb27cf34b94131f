#include "mainwindow/barre_etat.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/groupe_fourier.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/tsonagrix.h"
#include "support/fabrique_wave.h"
#include "support/impression_qt.h"
#include "support/programme_test.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>

// Ces tests tournent sur la plate-forme offscreen et, sous xvfb-run, sur xcb (la fenêtre y
// est redimensionnée par le serveur X, de façon asynchrone).
namespace {

const char* const Boites[] = {"GraphTemp1", "GraphTemp2", "Module1", "Phase1", "Module2", "Phase2"};

struct Fenetre {
    ProgrammeTest p;
    DossierWave dossier;

    TSonagrix& f() { return p.fenetre(); }

    // Signal stéréo de 3000 trames, intervalle de 1024 trames à partir de 200, transformé.
    void ouvrirEtTransformer() {
        DescriptionWave d = DescriptionWave::Canonique(2, 16, 8000);
        for (int j = 1; j <= 3000; ++j) {
            d.echantillons.push_back(static_cast<int32_t>(12000 * std::sin(j * 0.05)));
            d.echantillons.push_back(static_cast<int32_t>(j % 400 * 40 - 8000));
        }
        p.dialogues.choisirFichier(dossier.ecrire(QStringLiteral("stereo.wav"), OctetsWave(d)));
        p.menu(QStringLiteral("Ouvrir1"));
        f().signaux().Ana1->definirTexte(QStringLiteral("200"));
        f().signaux().Expo->definirTexte(QStringLiteral("10"));
        f().fourier().LanceTFR->click();
        QCoreApplication::processEvents();
    }

    BoiteDessin& boite(const char* nom) {
        return *f().findChild<BoiteDessin*>(QString::fromUtf8(nom));
    }
    std::map<std::string, QImage> images() {
        std::map<std::string, QImage> i;
        for (const char* nom : Boites) {
            i[nom] = boite(nom).image().copy();
        }
        return i;
    }
    // Attend que le serveur (xcb) ait donné la taille demandée ; offscreen, c'est immédiat.
    void attendreTaille(QSize taille) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return f().size() == taille; }, 3000));
        QCoreApplication::processEvents();
        EXPECT_EQ(f().size(), taille);
    }
};

// Taille de l'image d'une boîte : sa taille en pixels de l'écran, arrondie au-dessus.
QSize TailleImage(const QWidget& boite) {
    const qreal r = boite.devicePixelRatioF();
    return {static_cast<int>(std::ceil(boite.width() * r)),
            static_cast<int>(std::ceil(boite.height() * r))};
}

bool Contient(const QImage& image, QColor couleur) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == couleur) {
                return true;
            }
        }
    }
    return false;
}

// Après chaque changement de taille, chaque vue montre exactement un tracé neuf à cette
// taille : courbes, bande, axes et étiquettes ; la barre d'état n'en dit rien.
TEST(Redimension, ChaqueVueEgaleUnTraceNeufALaNouvelleTaille) {
    Fenetre t;
    t.ouvrirEtTransformer();
    const QSize depart = t.f().size();
    const QSize tailles[] = {depart + QSize(300, 200), depart + QSize(1, 1),   depart,
                             depart + QSize(0, 240),   depart + QSize(611, 0), depart};
    for (const QSize taille : tailles) {
        SCOPED_TRACE(
            QStringLiteral("%1 × %2").arg(taille.width()).arg(taille.height()).toStdString());
        const QString message = t.f().barreEtat().textePanneau(1);
        t.f().resize(taille);
        t.attendreTaille(taille);
        const auto apres = t.images();
        EXPECT_EQ(t.f().barreEtat().textePanneau(1), message);
        EXPECT_TRUE(t.p.dialogues.avertissements().isEmpty());
        for (const char* nom : Boites) {
            EXPECT_EQ(apres.at(nom).size(), TailleImage(t.boite(nom))) << nom;
        }
        EXPECT_TRUE(Contient(apres.at("GraphTemp1"), QColor(255, 0, 0)));
        EXPECT_TRUE(Contient(apres.at("GraphTemp1"), QColor(0, 255, 255)));
        EXPECT_TRUE(Contient(apres.at("Phase2"), QColor(0, 128, 0)));
        // Champs de bord et barre suivent la largeur de la vue.
        const int largeur = t.boite("GraphTemp1").width();
        EXPECT_EQ(t.f().signaux().DernierPoint->text(),
                  QString::number(t.p.etat().DebutVue + 1 + largeur - 20));
        EXPECT_EQ(t.f().signaux().ScrollBar1->maximum(), 3000 - 1 - (largeur - 20));

        t.f().vueTemporelle().TraceTemp();
        t.f().vueFrequentielle().TraceTFR();
        const auto neuves = t.images();
        for (const char* nom : Boites) {
            EXPECT_TRUE(apres.at(nom) == neuves.at(nom)) << nom;
        }
    }
}

// Maximisée puis rendue : jamais de vue vide, et le retour redonne les images de départ.
TEST(Redimension, MaximiserPuisRestaurerGardeLesImages) {
    Fenetre t;
    t.ouvrirEtTransformer();
    const auto depart = t.images();
    const QSize tailleDepart = t.f().size();
    t.f().showMaximized();
    if (!QTest::qWaitFor([&] { return t.f().size() != tailleDepart; }, 3000)) {
        // Sous X, seul un gestionnaire de fenêtres maximise ; Xvfb seul n'en a pas.
        GTEST_SKIP() << "la fenêtre n'a pas été maximisée (pas de gestionnaire de fenêtres)";
    }
    QCoreApplication::processEvents();
    const auto maximisee = t.images();
    EXPECT_NE(maximisee.at("GraphTemp2").size(), depart.at("GraphTemp2").size());
    EXPECT_TRUE(Contient(maximisee.at("GraphTemp2"), QColor(255, 0, 0)));
    EXPECT_TRUE(Contient(maximisee.at("Module1"), QColor(0, 128, 0)));
    t.f().showNormal();
    t.attendreTaille(tailleDepart);
    const auto rendue = t.images();
    for (const char* nom : Boites) {
        EXPECT_TRUE(rendue.at(nom) == depart.at(nom)) << nom;
    }
}

// Sans transformée, les vues fréquentielles restent vides ; les vues temporelles suivent.
TEST(Redimension, SansTransformeeLesVuesFrequentiellesRestentVides) {
    Fenetre t;
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    for (int j = 1; j <= 1000; ++j) {
        d.echantillons.push_back(j * 10 - 5000);
    }
    t.p.dialogues.choisirFichier(t.dossier.ecrire(QStringLiteral("mono.wav"), OctetsWave(d)));
    t.p.menu(QStringLiteral("Ouvrir1"));
    const QSize voulue = t.f().size() + QSize(100, 100);
    t.f().resize(voulue);
    t.attendreTaille(voulue);
    EXPECT_TRUE(t.p.dialogues.avertissements().isEmpty());
    EXPECT_TRUE(Contient(t.boite("GraphTemp1").image(), QColor(255, 0, 0)));
    EXPECT_FALSE(Contient(t.boite("GraphTemp2").image(), QColor(255, 0, 0)));
    for (const char* nom : {"Module1", "Phase1", "Module2", "Phase2"}) {
        EXPECT_FALSE(Contient(t.boite(nom).image(), QColor(0, 0, 0))) << nom;
    }
}

} // namespace
