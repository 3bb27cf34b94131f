// Un appui tenu (bouton de la souris sur une barre, touche qui se répète) pendant qu'un
// gestionnaire montre une boîte modale : la boîte prend le relâchement, l'appui est fini
// pour le contrôle. Les boîtes de la doublure restent ouvertes comme une vraie boîte
// (fenêtre modale et boucle imbriquée) pendant plusieurs intervalles de répétition.
#include "mainwindow/barre_defilement.h"
#include "mainwindow/tsonagrix.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString PasDeSignal = QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé");
const QString PasEntier = QStringLiteral("Entrer une expression valide de nombre entier");
const QString ModuleNul = QStringLiteral("Module du canal 1 constamment nul !!");

// Délais de la répétition d'une barre de Qt : première répétition, puis intervalle.
constexpr int Seuil = 500;
constexpr int Intervalle = 50;
// Une boîte lue par l'utilisateur : la répétition aurait le temps de tourner plusieurs fois.
constexpr auto TenueBoite = std::chrono::milliseconds(Seuil + 6 * Intervalle);

struct Banc {
    ProgrammeTest p;
    DossierWave dossier;

    TSonagrix& f() { return p.fenetre(); }
    BarreDefilement& barre(int n) {
        return n == 1 ? *f().signaux().ScrollBar1 : *f().fourier().ScrollBar2;
    }
    QString texte(Champ c) { return f().champ(c)->text(); }
    QStringList messages() {
        return p.dialogues.avertissements() + p.dialogues.erreurs() + p.dialogues.questions();
    }
    // Signal stéréo de 2000 trames : la vue temporelle défile sur 0…1637.
    void ouvrir() {
        DescriptionWave d = DescriptionWave::Canonique(2, 16, 8000);
        for (int j = 0; j < 2 * 2000; ++j) {
            d.echantillons.push_back((j * 37) % 2001 - 1000);
        }
        p.dialogues.choisirFichier(dossier.ecrire(QStringLiteral("signal.wav"), OctetsWave(d)));
        p.menu(QStringLiteral("Ouvrir1"));
    }
};

// Centre d'une partie de la barre (flèche ou gouttière) à sa position actuelle.
QPoint Centre(BarreDefilement& barre, QStyle::SubControl partie) {
    QStyleOptionSlider option;
    option.initFrom(&barre);
    option.orientation = barre.orientation();
    option.minimum = barre.minimum();
    option.maximum = barre.maximum();
    option.sliderPosition = barre.sliderPosition();
    option.sliderValue = barre.value();
    option.singleStep = barre.singleStep();
    option.pageStep = barre.pageStep();
    option.subControls = QStyle::SC_All;
    return barre.style()->subControlRect(QStyle::CC_ScrollBar, &option, partie, &barre).center();
}

// Bouton gauche enfoncé sur la partie, tenu, relâché seulement après la boîte éventuelle
// et quelques intervalles de plus ; puis la barre est laissée quelques intervalles encore.
void Tenir(BarreDefilement& barre, QStyle::SubControl partie, int tenueMs) {
    const QPoint point = Centre(barre, partie);
    QTest::mousePress(&barre, Qt::LeftButton, Qt::NoModifier, point);
    QTest::qWait(tenueMs);
    QTest::mouseRelease(&barre, Qt::LeftButton, Qt::NoModifier, point);
    QTest::qWait(Seuil + 2 * Intervalle);
}

// Clavier simulé, horodaté comme le serveur X : une répétition arrive en paire
// relâchement-appui de même horodatage, toutes les 40 ms.
struct Clavier {
    QWidget* cible;
    int touche;
    QString texte;
    quint64 horloge = 1000;

    void envoyer(QEvent::Type type, bool repetee) {
        QKeyEvent evenement(type, touche, Qt::NoModifier, texte, repetee);
        evenement.setTimestamp(horloge);
        QCoreApplication::sendEvent(cible, &evenement);
    }
    void appuyer() {
        horloge += 300;
        envoyer(QEvent::KeyPress, false);
    }
    void relacher() {
        horloge += 100;
        envoyer(QEvent::KeyRelease, false);
    }
    // Touche toujours tenue. Qt ne marque pas toujours la paire comme répétée (sous X,
    // quand l'appui n'est pas encore lu) : une paire sur deux arrive non marquée.
    void repetitions(int nombre) {
        for (int i = 0; i < nombre; ++i) {
            horloge += 40;
            envoyer(QEvent::KeyRelease, i % 2 == 0);
            envoyer(QEvent::KeyPress, i % 2 == 0);
        }
    }
};

} // namespace

// Sans signal, un appui tenu sur la flèche ou dans la gouttière de la barre temporelle
// donne une seule boîte ; la position est celle que le gestionnaire a laissée.
TEST(AppuiSousBoite, BarreTemporelleSansSignalUneSeuleBoite) {
    for (const QStyle::SubControl partie :
         {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarAddPage}) {
        SCOPED_TRACE(partie == QStyle::SC_ScrollBarAddLine ? "flèche" : "gouttière");
        Banc w;
        w.p.dialogues.dureeBoite = TenueBoite;
        Tenir(w.barre(1), partie, 3 * Intervalle);
        EXPECT_EQ(w.messages(), QStringList{PasDeSignal});
        EXPECT_EQ(w.barre(1).value(), 1);
        EXPECT_EQ(w.p.etat().DebutVue, 1);
        EXPECT_EQ(w.texte(Champ::PremierPoint), QStringLiteral("2"));
        EXPECT_FALSE(w.barre(1).isSliderDown());
    }
}

// Signal chargé, pas encore de transformée : la barre fréquentielle avertit une fois du
// module nul ; l'appui s'arrête là au lieu de faire défiler la vue derrière la boîte.
TEST(AppuiSousBoite, BarreFrequentielleModuleNulUneSeuleBoite) {
    for (const QStyle::SubControl partie :
         {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarAddPage}) {
        SCOPED_TRACE(partie == QStyle::SC_ScrollBarAddLine ? "flèche" : "gouttière");
        Banc w;
        w.ouvrir();
        w.p.dialogues.oublier();
        w.p.dialogues.dureeBoite = TenueBoite;
        BarreDefilement& barre = w.barre(2);
        const int depart = barre.value();
        Tenir(barre, partie, 3 * Intervalle);
        EXPECT_EQ(w.messages(), QStringList{ModuleNul});
        const int pas =
            partie == QStyle::SC_ScrollBarAddLine ? barre.singleStep() : barre.pageStep();
        EXPECT_EQ(barre.value(), std::min(depart + pas, barre.maximum()));
    }
}

// Sans boîte, l'appui tenu fait défiler comme avant : plusieurs pas, la vue suit la barre.
// Sans signal, la barre fréquentielle défile aussi, sans rien dire.
TEST(AppuiSousBoite, SansBoiteLaRepetitionContinue) {
    struct Cas {
        const char* nom;
        int barre;
        bool signal;
    };
    for (const Cas& c : {Cas{"temporelle", 1, true}, Cas{"fréquentielle", 2, true},
                         Cas{"fréquentielle sans signal", 2, false}}) {
        SCOPED_TRACE(c.nom);
        Banc w;
        if (c.signal) {
            w.ouvrir();
            w.f().fourier().LanceTFR->click();
        }
        w.p.dialogues.oublier();
        w.p.dialogues.dureeBoite = TenueBoite;
        BarreDefilement& barre = w.barre(c.barre);
        const int depart = barre.value();
        Tenir(barre, QStyle::SC_ScrollBarAddLine, Seuil + 8 * Intervalle);
        EXPECT_EQ(w.messages(), QStringList{});
        EXPECT_GE(barre.value(), depart + 3);
        const int relache = barre.value();
        QTest::qWait(3 * Intervalle);
        EXPECT_EQ(barre.value(), relache);
        if (c.barre == 1) {
            EXPECT_EQ(w.p.etat().DebutVue, barre.value());
            EXPECT_EQ(w.texte(Champ::PremierPoint), QString::number(barre.value() + 1));
        }
    }
}

// Une touche tenue sur un contrôle dont le gestionnaire avertit : une boîte, puis les
// répétitions qui arrivent encore (boîte fermée à la souris, touche toujours tenue) sont
// sans effet ; un nouvel appui, lui, compte.
TEST(AppuiSousBoite, ToucheTenueUneSeuleBoite) {
    struct Cas {
        const char* nom;
        int touche;
        const char* texte;
        QString message;
    };
    const Cas cas[] = {
        {"ScrollBar1", Qt::Key_Right, "", PasDeSignal}, {"PremierPoint", Qt::Key_5, "5", PasEntier},
        {"DernierPoint", Qt::Key_5, "5", PasEntier},    {"Ana1", Qt::Key_5, "5", PasDeSignal},
        {"Expo", Qt::Key_5, "5", PasDeSignal},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc w;
        auto* cible = w.f().findChild<QWidget*>(QString::fromLatin1(c.nom));
        ASSERT_NE(cible, nullptr);
        cible->setFocus();
        w.p.dialogues.dureeBoite = 2 * Intervalle * 1ms;
        auto etat = [&] {
            auto* champ = qobject_cast<QLineEdit*>(cible);
            return champ ? champ->text() : QString::number(w.barre(1).value());
        };
        Clavier clavier{cible, c.touche, QString::fromLatin1(c.texte)};

        clavier.appuyer();
        const QString apresBoite = etat();
        clavier.repetitions(6);
        EXPECT_EQ(w.messages(), QStringList{c.message});
        EXPECT_EQ(etat(), apresBoite);

        clavier.relacher();
        clavier.appuyer();
        EXPECT_EQ(w.messages(), (QStringList{c.message, c.message}));
        clavier.relacher();
    }
}

// Le bouton de la transformée tenu à la barre d'espace : une commande, au relâchement,
// même quand des paires de répétition arrivent non marquées (sous X, la commande partait
// au milieu de l'appui, et la boîte s'ouvrait et se refermait tant que la touche restait
// tenue).
TEST(AppuiSousBoite, BoutonTenuAuClavierUneSeuleBoite) {
    Banc w;
    QPushButton* bouton = w.f().fourier().LanceTFR;
    bouton->setFocus();
    w.p.dialogues.dureeBoite = 2 * Intervalle * 1ms;
    Clavier clavier{bouton, Qt::Key_Space, QStringLiteral(" ")};
    clavier.appuyer();
    clavier.repetitions(6);
    EXPECT_EQ(w.messages(), QStringList{});
    clavier.relacher();
    QTest::qWait(4 * Intervalle);
    EXPECT_EQ(w.messages(), QStringList{PasDeSignal});
    EXPECT_FALSE(bouton->isDown());
}
