#include "fourier/signal_de_test.h"
#include "mainwindow/boite_vide.h"
#include "mainwindow/geometrie_frequence.h"
#include "mainwindow/lecture_survol.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr QRgb Vert = qRgb(0, 128, 0);

// Somme de cosinus centrés sur des cases (π du programme), arrondie à l'entier, N = 2^expo.
struct Raie {
    int j;
    double amplitude;
};

SignalDeTest Raies(int32_t expo, std::vector<Raie> raies) {
    SignalDeTest s;
    s.nbPoints = 1 << expo;
    s.expo = expo;
    const int N = 1 << expo;
    s.echantillon = [=](int, int32_t trame) {
        double x = 0;
        for (const Raie& r : raies) {
            x += r.amplitude * std::cos(2 * 3.14159265 * r.j * (trame - 1) / N);
        }
        return static_cast<int32_t>(std::lround(x));
    };
    return s;
}

// Abscisse, dans la vue du module, de la case signée (comptée depuis la fréquence nulle).
int AbscisseCase(ProgrammeTest& p, int caseSignee) {
    GroupeFourier& f = p.fenetre().fourier();
    const Geometrie g =
        CalculerGeometrie(f.Module1->width(), p.etat().LongAna, f.ScrollBar2->value());
    return g.x0 + (p.etat().IndiceZero + caseSignee - g.first) * g.d;
}

QAction* Action(ProgrammeTest& p, const char* nom) {
    return p.fenetre().findChild<QAction*>(QString::fromUtf8(nom));
}

} // namespace

TEST(MenuAnalyse, SousMenusExclusifsCochesAuDepart) {
    ProgrammeTest p;
    auto* analyse = p.fenetre().findChild<QMenu*>(QStringLiteral("Analyse1"));
    ASSERT_NE(analyse, nullptr);
    QStringList sousMenus;
    for (QAction* a : analyse->actions()) {
        sousMenus << a->text();
    }
    // Puis, après un séparateur, le sonagramme.
    EXPECT_EQ(sousMenus, (QStringList{QStringLiteral("&Fenêtre d'analyse"),
                                      QStringLiteral("É&chelle du module"), QString(),
                                      QStringLiteral("&Sonagramme")}));
    for (const char* nom : {"Rectangulaire1", "Lineaire1"}) {
        EXPECT_TRUE(Action(p, nom)->isChecked()) << nom;
    }
    for (const char* nom : {"Hann1", "Hamming1", "Blackman1", "BlackmanHarris1", "Decibels1"}) {
        ASSERT_TRUE(Action(p, nom)->isCheckable()) << nom;
        EXPECT_FALSE(Action(p, nom)->isChecked()) << nom;
        EXPECT_TRUE(Action(p, nom)->actionGroup()->isExclusive()) << nom;
    }
    p.menu(QStringLiteral("Blackman1"));
    EXPECT_TRUE(Action(p, "Blackman1")->isChecked());
    EXPECT_FALSE(Action(p, "Rectangulaire1")->isChecked());
    EXPECT_TRUE(Action(p, "Lineaire1")->isChecked()); // l'autre groupe n'a pas bougé
    EXPECT_EQ(p.etat().Fenetre, FenetreAnalyse::Blackman);
    EXPECT_EQ(p.etat().Echelle, EchelleModule::Lineaire);
}

TEST(MenuAnalyse, ChaqueChoixUneLigneDateeAuJournalSansSignal) {
    ProgrammeTest p;
    const qsizetype avant = p.messagesJournal().size();
    const QStringList dates = p.journal();
    p.menu(QStringLiteral("Hann1"));
    p.menu(QStringLiteral("Hann1")); // le choix en cours, repris : rien
    p.menu(QStringLiteral("BlackmanHarris1"));
    p.menu(QStringLiteral("Rectangulaire1"));
    p.menu(QStringLiteral("Decibels1"));
    p.menu(QStringLiteral("Lineaire1"));
    EXPECT_EQ(p.messagesJournal().mid(avant),
              (QStringList{QStringLiteral(" : choix de la fenêtre d'analyse de Hann"),
                           QStringLiteral(" : choix de la fenêtre d'analyse de Blackman-Harris"),
                           QStringLiteral(" : choix de la fenêtre d'analyse rectangulaire"),
                           QStringLiteral(" : choix de l'échelle du module en décibels"),
                           QStringLiteral(" : choix de l'échelle linéaire du module")}));
    // Sans signal, aucune boîte : le choix vaut pour la prochaine transformée.
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
    EXPECT_NE(p.journal().mid(avant).first(), p.messagesJournal().mid(avant).first()); // datée
}

TEST(MenuAnalyse, ChangerDeFenetrePerimeLaTransformeeLaSuivanteLaPrend) {
    ProgrammeTest p;
    // Raie de la case 64 (N = 256) aux échantillons entiers exacts 10000, 0, −10000, 0.
    Raies(8, {{64, 10000}}).charger(p.etat());
    CliquerLanceTFR(p);
    GroupeFourier& f = p.fenetre().fourier();
    ASSERT_FALSE(EstVide(*f.Module1));
    const auto i = static_cast<std::size_t>(p.etat().IndiceZero + 65);
    EXPECT_NEAR(std::hypot(p.etat().Spectre1Re[i], p.etat().Spectre1Im[i]), 0, 1e-3);

    p.menu(QStringLiteral("Hann1"));
    for (BoiteDessin* b : {f.Module1, f.Phase1, f.Module2, f.Phase2}) {
        EXPECT_TRUE(EstVide(*b));
    }
    EXPECT_EQ(p.etat().FenetreTransformee, FenetreAnalyse::Rectangulaire);
    CliquerLanceTFR(p);
    EXPECT_EQ(p.etat().FenetreTransformee, FenetreAnalyse::Hann);
    // Hann sur une case : A/2 sur la case, A/4 sur ses deux voisines.
    for (const auto& [decalage, attendu] : {std::pair{64, 5000.0}, {63, 2500.0}, {65, 2500.0}}) {
        const auto k = static_cast<std::size_t>(p.etat().IndiceZero + decalage);
        EXPECT_NEAR(std::hypot(p.etat().Spectre1Re[k], p.etat().Spectre1Im[k]), attendu, 1e-3)
            << decalage;
    }
    EXPECT_FALSE(EstVide(*f.Module1));
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
}

// Lignes de pixels des niveaux connus : N = 256, une case par pixel ; raies de 5000
// (0 dB), 500 (−20 dB), 50 (−40 dB) et 5 (−60 dB) ; un niveau L se trace à la ligne
// hM × L / −100, arrondie au pair.
TEST(MenuAnalyse, DecibelsLignesDePixelsDesNiveauxConnus) {
    ProgrammeTest p;
    Raies(8, {{64, 10000}, {32, 1000}, {16, 100}, {8, 10}}).charger(p.etat());
    CliquerLanceTFR(p);
    GroupeFourier& f = p.fenetre().fourier();
    const QImage lineaire = f.Module1->image();
    const QImage phase = f.Phase1->image();

    p.menu(QStringLiteral("Decibels1")); // redessine sans nouveau clic
    const QImage& module = f.Module1->image();
    const int hM = module.height() / 2;
    struct Cas {
        int caseSignee;
        double niveau;
    };
    for (const Cas c : {Cas{64, 0}, Cas{-64, 0}, Cas{32, -20}, Cas{-16, -40}, Cas{8, -60}}) {
        const int y = static_cast<int>(std::nearbyint(hM * c.niveau / -100));
        EXPECT_EQ(module.pixel(AbscisseCase(p, c.caseSignee), y), Vert)
            << c.caseSignee << " " << c.niveau << " dB, ligne " << y;
    }
    // En linéaire, la raie de −40 dB est collée à l'axe ; en décibels elle monte.
    EXPECT_NE(lineaire, module);
    EXPECT_EQ(f.Phase1->image(), phase); // la phase ne change pas

    p.menu(QStringLiteral("Lineaire1"));
    EXPECT_EQ(f.Module1->image(), lineaire); // retour exact au pixel près
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
}

// Un module nul, ou plus bas que le plancher, se pose sur le plancher (ligne hM) ; les
// étiquettes de l'échelle sont dessinées.
TEST(MenuAnalyse, DecibelsPlancherEtEtiquettes) {
    ProgrammeTest p;
    Raies(8, {{64, 10000}}).charger(p.etat()); // autres cases : moins de 1e-5 de la raie
    p.menu(QStringLiteral("Decibels1"));
    CliquerLanceTFR(p);
    GroupeFourier& f = p.fenetre().fourier();
    const QImage& module = f.Module1->image();
    const int hM = module.height() / 2;
    for (int caseSignee : {1, 2, 20, 63, 65, -100}) { // la case 0 est sous la grille
        EXPECT_EQ(module.pixel(AbscisseCase(p, caseSignee), hM), Vert) << caseSignee;
    }
    EXPECT_EQ(module.pixel(AbscisseCase(p, 64), 0), Vert);
    // « 0 dB » en haut à droite : des pixels de texte dans le coin, hors de la courbe.
    const QRgb fond = f.Module1->palette().color(QPalette::Window).rgb();
    int encre = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = module.width() - 40; x < module.width() - 12; ++x) {
            encre += module.pixel(x, y) != fond && module.pixel(x, y) != Vert;
        }
    }
    EXPECT_GT(encre, 10);
}

TEST(MenuAnalyse, LectureAuSurvolDonneLeNiveauEnDecibels) {
    ProgrammeTest p;
    Raies(8, {{64, 10000}, {32, 1000}}).charger(p.etat());
    CliquerLanceTFR(p);
    GroupeFourier& f = p.fenetre().fourier();
    const auto survol = [&](int caseSignee) {
        return SurvolFrequence(p.etat(), 1, AbscisseCase(p, caseSignee), f.Module1->width(),
                               f.ScrollBar2->value());
    };
    const QString lineaire = survol(32);
    EXPECT_FALSE(lineaire.contains(QStringLiteral("niveau")));
    p.menu(QStringLiteral("Decibels1"));
    // Module 499,9622 sous 5000 : les échantillons arrondis à l'entier baissent la petite raie.
    EXPECT_EQ(survol(32), lineaire + QStringLiteral("\nniveau : -20,001 dB"));
    EXPECT_TRUE(survol(64).endsWith(QStringLiteral("\nniveau : 0 dB")));
    EXPECT_TRUE(survol(-1).endsWith(QStringLiteral("\nniveau : -100 dB")));
}

// Le journal remplacé par un dossier : la boîte d'erreur s'ouvre, le choix vaut quand même
// (le menu coché le montre) et le programme continue.
TEST(MenuAnalyse, JournalImpossibleLeChoixVautQuandMeme) {
    ProgrammeTest p;
    Raies(8, {{64, 10000}}).charger(p.etat());
    CliquerLanceTFR(p);
    const QString journal = p.dossier() + QStringLiteral("/Sonagrix.log");
    ASSERT_TRUE(QFile::remove(journal));
    ASSERT_TRUE(QDir().mkdir(journal));
    p.menu(QStringLiteral("Blackman1"));
    p.menu(QStringLiteral("Decibels1"));
    ASSERT_EQ(p.dialogues.boites.size(), 2);
    for (const auto& boite : p.dialogues.boites) {
        EXPECT_EQ(boite.texte, QStringLiteral("Accès au fichier refusé."));
    }
    EXPECT_EQ(p.etat().Fenetre, FenetreAnalyse::Blackman);
    EXPECT_EQ(p.etat().Echelle, EchelleModule::Decibels);
    EXPECT_TRUE(Action(p, "Blackman1")->isChecked());
    EXPECT_TRUE(Action(p, "Decibels1")->isChecked());
    EXPECT_TRUE(EstVide(*p.fenetre().fourier().Module1)); // périmée avant l'échec du journal
}

// La fenêtre « Résultats graphiques » montrée suit l'échelle aussitôt ; sa ligne de la
// transformée nomme la fenêtre du calcul, pas celle choisie depuis.
TEST(MenuAnalyse, ResultatsGraphiquesSuiventLEchelle) {
    ProgrammeTest p;
    Raies(8, {{64, 10000}, {32, 100}}).charger(p.etat());
    p.menu(QStringLiteral("Hann1"));
    CliquerLanceTFR(p);
    p.menu(QStringLiteral("ExporterBMP"));
    QCoreApplication::processEvents();
    const QImage lineaire = p.etat().ImageResultat;
    ASSERT_FALSE(lineaire.isNull());
    p.menu(QStringLiteral("Decibels1"));
    QCoreApplication::processEvents();
    const QImage decibels = p.etat().ImageResultat;
    EXPECT_NE(decibels, lineaire);
    p.menu(QStringLiteral("Blackman1")); // choisie après le calcul
    p.menu(QStringLiteral("Lineaire1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(p.etat().ImageResultat, lineaire);
    EXPECT_EQ(p.etat().FenetreTransformee, FenetreAnalyse::Hann);
}

// La forme de la fenêtre choisie se trace en bleu marine sur la bande cyan des vues
// temporelles (0 en bas, 1 en haut), aussitôt choisie ; la rectangulaire n'y trace rien.
TEST(MenuAnalyse, FormeDeLaFenetreSurLaBande) {
    constexpr QRgb BleuMarine = qRgb(0, 0, 128);
    ProgrammeTest p;
    SignalDeTest s; // signal nul, N = 256 à partir de la trame 1 : bande des colonnes 10 à 265
    s.nbVoies = 2;
    s.charger(p.etat());
    p.fenetre().tracerTemps();
    GroupeSignaux& sig = p.fenetre().signaux();
    const QImage rectangulaire = sig.GraphTemp1->image();
    const auto compter = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                n += image.pixel(x, y) == BleuMarine;
            }
        }
        return n;
    };
    EXPECT_EQ(compter(rectangulaire), 0);

    p.menu(QStringLiteral("Hann1"));
    for (BoiteDessin* vue : {sig.GraphTemp1, sig.GraphTemp2}) {
        const QImage& image = vue->image();
        const int bas = image.height() - 1;
        EXPECT_EQ(image.pixel(10, bas), BleuMarine);     // n = 0 : w = 0
        EXPECT_EQ(image.pixel(10 + 128, 0), BleuMarine); // n = N/2 : w = 1
        // n = N/8 : w = 0,5 − 0,5·cos(π/4) ≈ 0,146
        EXPECT_EQ(image.pixel(10 + 32, static_cast<int>(std::lround(
                                           bas * (0.5 + 0.5 * std::cos(3.14159265 / 4))))),
                  BleuMarine);
        EXPECT_EQ(compter(image.copy(266, 0, image.width() - 266, image.height())), 0);
    }
    p.menu(QStringLiteral("Hamming1")); // 0,08 en n = 0
    const int bas = sig.GraphTemp1->image().height() - 1;
    EXPECT_EQ(sig.GraphTemp1->image().pixel(10, static_cast<int>(std::lround(bas * 0.92))),
              BleuMarine);
    p.menu(QStringLiteral("Rectangulaire1"));
    EXPECT_EQ(sig.GraphTemp1->image(), rectangulaire);
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
}
