#include "mainwindow/progression.h"
#include "support/programme_test.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

TEST(TexteProgression, BarreEtPourcentageArrondisAuPair) {
    struct Cas {
        float fraction;
        const char* attendu;
    };
    const Cas cas[] = {
        {0.0f, "lues : :__________ 0 %"},
        {0.05f, "lues : :__________ 5 %"},
        {0.125f, "lues : :*_________ 12 %"},
        {0.15f, "lues : :**________ 15 %"},
        {0.25f, "lues : :**________ 25 %"},
        {0.5f, "lues : :*****_____ 50 %"},
        {0.95f, "lues : :********** 95 %"},
        {1.0f, "lues : :********** 100 %"},
        {1.1f, "lues : : 110 %"},
        {-0.2f, "lues : : -20 %"},
        {-0.05f, "lues : :__________ -5 %"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TexteProgression(QStringLiteral("lues :"), c.fraction).toStdString(), c.attendu)
            << c.fraction;
    }
}

TEST(AfficherProgression, RepeintSeulementQuandLeTexteChange) {
    ProgrammeTest programme;
    BarreEtat& barre = programme.fenetre().barreEtat();
    const long avant = barre.repeintures();
    const int n = 524288;
    for (int j = 1; j <= n; ++j) {
        barre.afficherProgression(QStringLiteral("lues :"), static_cast<float>(j) / n);
    }
    EXPECT_LE(barre.repeintures() - avant, 101);
    EXPECT_EQ(barre.textePanneau(1), QStringLiteral("lues : :********** 100 %"));
}

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Une barre d'état dans une fenêtre montrée, avec une horloge tenue à la main, et ce que
// montre le panneau 1 à chaque peinture : instant et texte.
struct BancJauge : QObject {
    struct Peinture {
        nanoseconds instant;
        QString texte;
    };

    BancJauge() {
        barre = new BarreEtat(&fenetre, [this] { return maintenant; });
        fenetre.setStatusBar(barre);
        fenetre.resize(782, 590);
        fenetre.show();
        QCoreApplication::processEvents();
        panneau = barre->findChild<QLabel*>(QStringLiteral("Panneau1"));
        panneau->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint) {
            peintures.push_back({maintenant, panneau->text()});
        }
        return false;
    }
    // Boucle de n pas, d'une durée totale donnée, terminée comme celles des commandes.
    void boucle(const QString& libelle, int n, nanoseconds duree) {
        const nanoseconds depart = maintenant;
        for (int j = 1; j <= n; ++j) {
            maintenant = depart + duree * j / n;
            barre->afficherProgression(libelle, static_cast<float>(j) / static_cast<float>(n));
        }
        barre->terminerProgression();
    }
    QStringList textes() const {
        QStringList t;
        for (const Peinture& p : peintures) {
            t << p.texte;
        }
        return t;
    }

    QMainWindow fenetre;
    BarreEtat* barre = nullptr;
    QLabel* panneau = nullptr;
    nanoseconds maintenant{};
    std::vector<Peinture> peintures;
};

const QString Lues = QStringLiteral("lues :");

} // namespace

TEST(JaugeAuRythmeDeLEcran, PremierEtDernierEtatsPeintsEtPasDeuxPeinturesTropProches) {
    struct Cas {
        int pas;
        nanoseconds duree;
    };
    // Des boucles plus courtes qu'une image, d'autres qui en durent des dizaines.
    const Cas cas[] = {{524288, milliseconds(4)}, {524288, milliseconds(500)},
                       {361, milliseconds(1)},    {361, milliseconds(200)},
                       {100, milliseconds(16)},   {3, milliseconds(100)}};
    for (const Cas& c : cas) {
        BancJauge banc;
        banc.maintenant = milliseconds(1000);
        banc.boucle(Lues, c.pas, c.duree);
        const QStringList textes = banc.textes();
        ASSERT_GE(textes.size(), 2) << c.pas;
        EXPECT_EQ(textes.first(), TexteProgression(Lues, 1.0f / static_cast<float>(c.pas)))
            << c.pas;
        EXPECT_EQ(textes.last(), QStringLiteral("lues : :********** 100 %")) << c.pas;
        // Seule la peinture de fin de boucle peut suivre la précédente de moins d'une image.
        for (std::size_t i = 1; i + 1 < banc.peintures.size(); ++i) {
            EXPECT_GE(banc.peintures[i].instant - banc.peintures[i - 1].instant,
                      BarreEtat::IntervalleJauge)
                << c.pas << " peinture " << i;
        }
        // Assez de peintures pour suivre la boucle : une par image (ou par pas s'il y en a moins).
        const auto images = c.duree / BarreEtat::IntervalleJauge;
        EXPECT_GE(static_cast<long>(banc.peintures.size()), std::min<long>(images, c.pas)) << c.pas;
        EXPECT_LE(static_cast<long>(banc.peintures.size()), images + 2) << c.pas;
    }
}

TEST(JaugeAuRythmeDeLEcran, UnEtatQuiDureEstPeintSansAttendreLeSuivant) {
    BancJauge banc;
    banc.barre->afficherProgression(Lues, 0.0f); // peint : début de boucle
    banc.maintenant = milliseconds(1);
    banc.barre->afficherProgression(Lues, 0.01f); // trop tôt : en attente
    EXPECT_EQ(banc.textes(), QStringList{QStringLiteral("lues : :__________ 0 %")});
    // Le même texte continue d'arriver pendant que le temps passe.
    for (int j = 0; j < 2000; ++j) {
        banc.maintenant = milliseconds(1) + nanoseconds(20'000) * j;
        banc.barre->afficherProgression(Lues, 0.01f);
    }
    ASSERT_EQ(banc.peintures.size(), 2u);
    EXPECT_EQ(banc.peintures[1].texte, QStringLiteral("lues : :__________ 1 %"));
    EXPECT_GE(banc.peintures[1].instant, milliseconds(16));
    EXPECT_LE(banc.peintures[1].instant, milliseconds(16) + nanoseconds(20'000) * 257);
}

TEST(JaugeAuRythmeDeLEcran, BouclesEnchaineesEtMessagesDesCommandes) {
    BancJauge banc;
    const QString canal1 = QStringLiteral("canal 1 réalisé : ");
    const QString canal2 = QStringLiteral("canal 2 réalisé : ");
    // Deux boucles qui s'arrêtent avant 100 %, comme celles de la transformée.
    for (const QString& libelle : {canal1, canal2}) {
        for (int j = 1; j <= 11; ++j) {
            banc.maintenant += milliseconds(1);
            banc.barre->afficherProgression(libelle, static_cast<float>(j) / 12.0f);
        }
    }
    // Le message qui remplace la jauge montre d'abord le dernier état, puis se peint
    // comme avant, par la boucle d'événements.
    banc.barre->panneau(1, QStringLiteral("calcul terminé"));
    EXPECT_EQ(
        banc.textes(),
        (QStringList{TexteProgression(canal1, int64_t{8}), TexteProgression(canal1, 0.9166667f),
                     TexteProgression(canal2, int64_t{8}), TexteProgression(canal2, 0.9166667f)}));
    EXPECT_EQ(banc.barre->textePanneau(1), QStringLiteral("calcul terminé"));
    banc.barre->panneau(0, QStringLiteral("Calcul TFR"));
    banc.barre->panneau(1, QStringLiteral("Tracé temporel terminé."));
    EXPECT_EQ(banc.peintures.size(), 4u);
    QCoreApplication::processEvents();
    EXPECT_EQ(banc.textes().constLast(), QStringLiteral("Tracé temporel terminé."));
    // Après un message, la boucle suivante repart de son premier état, peint aussitôt.
    const std::size_t avant = banc.peintures.size();
    banc.boucle(Lues, 1000, milliseconds(2));
    EXPECT_EQ(banc.textes().mid(static_cast<qsizetype>(avant)),
              (QStringList{QStringLiteral("lues : :__________ 0 %"),
                           QStringLiteral("lues : :********** 100 %")}));
}

// Le chemin rapide (fraction dans l'intervalle du pourcentage affiché) ne doit jamais garder
// un texte faux : après chaque appel, le panneau porte le texte de la fraction.
TEST(JaugeAuRythmeDeLEcran, LePanneauPorteToujoursLeTexteDeLaFraction) {
    BancJauge banc;
    std::vector<float> fractions;
    const int n = 100003;
    for (int j = 0; j <= n; ++j) {
        fractions.push_back(static_cast<float>(j) / n);
    }
    // Moitiés de pourcent exactes ou voisines (arrondi au pair), reculs, hors de 0 à 1.
    for (float f : {0.125f, 0.375f, 0.005f, 0.015f, 0.025f, 0.0049999f, 0.0050001f, 0.995f, 0.5f,
                    0.125f, -0.05f, -0.2f, 1.1f, 1.0f}) {
        fractions.push_back(f);
        fractions.push_back(std::nextafter(f, 2.0f));
        fractions.push_back(std::nextafter(f, -2.0f));
    }
    const QString libelle = QStringLiteral("lues :");
    const QString memeTexteAutreObjet = QString::fromUtf8("lues :");
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        const QString& l = i % 7 == 0 ? memeTexteAutreObjet : libelle;
        banc.barre->afficherProgression(l, fractions[i]);
        ASSERT_EQ(banc.barre->textePanneau(1), TexteProgression(libelle, fractions[i]))
            << i << " " << fractions[i];
    }
}
