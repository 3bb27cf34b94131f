#include "mainwindow/barre_etat.h"
#include "mainwindow/groupe_fourier.h"
#include "mainwindow/tsonagrix.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <vector>

namespace {

using std::chrono::nanoseconds;

struct Peinture {
    nanoseconds instant;
    QString texte;
};

// Ouverture puis transformée d'un signal stéréo par la vraie fenêtre, l'horloge de la barre
// d'état avançant d'un pas à chaque lecture ; ce que montre le panneau 1 à chaque peinture.
struct Parcours : QObject {
    explicit Parcours(nanoseconds pas) {
        DescriptionWave d = DescriptionWave::Canonique(2, 16, 8000);
        d.echantillons = SignalTest(20000, 2);
        const QString chemin = dossier.ecrire(QStringLiteral("stereo.wav"), OctetsWave(d));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&p.fenetre()));
        p.fenetre().barreEtat().definirHorloge([this, pas] { return maintenant += pas; });
        panneau = p.fenetre().findChild<QLabel*>(QStringLiteral("Panneau1"));
        panneau->installEventFilter(this);
        p.dialogues.choisirFichier(chemin);
        p.menu(QStringLiteral("Ouvrir1"));
        p.fenetre().fourier().LanceTFR->click();
    }
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint) {
            peintures.push_back({maintenant, panneau->text()});
        }
        return false;
    }
    // Textes de jauge peints pour un libellé, dans l'ordre.
    QStringList jauge(const QString& libelle) const {
        QStringList t;
        for (const Peinture& q : peintures) {
            if (q.texte.startsWith(libelle + QStringLiteral(" :"))) {
                t << q.texte;
            }
        }
        return t;
    }
    // Textes que la fenêtre montre à la fin : champs, panneaux, boîtes, journal.
    QStringList resultat() const {
        QStringList r = p.messagesJournal().replaceInStrings(dossier.racine(), QStringLiteral("…"));
        for (int i = 0; i < 2; ++i) {
            r << p.programme->sonagrix().barreEtat().textePanneau(i);
        }
        for (Champ c :
             {Champ::NbEch, Champ::Duree, Champ::Ana1, Champ::Expo, Champ::AnaLong, Champ::AnaFin,
              Champ::PremierPoint, Champ::DernierPoint, Champ::PremFreq, Champ::DernFreq}) {
            r << p.programme->sonagrix().texteChamp(c);
        }
        return r + p.dialogues.avertissements();
    }

    ProgrammeTest p;
    DossierWave dossier;
    QLabel* panneau = nullptr;
    nanoseconds maintenant{};
    std::vector<Peinture> peintures;
};

const QString Libelles[] = {
    QStringLiteral("lues :"), QStringLiteral("Tracé du signal sur canal 1 :"),
    QStringLiteral("canal 1 réalisé : "), QStringLiteral("canal 2 réalisé : ")};

// Libellé et pourcentage d'un texte de jauge ; libellé vide pour un autre message.
std::pair<QString, int> EtatJauge(const QString& texte) {
    for (const QString& libelle : Libelles) {
        if (texte.startsWith(libelle + QStringLiteral(" :")) &&
            texte.endsWith(QStringLiteral(" %"))) {
            return {libelle, texte.section(QLatin1Char(' '), -2, -2).toInt()};
        }
    }
    return {};
}

TEST(JaugeDeLaFenetre, MemesTextesEtJournalPremierEtDernierEtatsDeChaqueBoucle) {
    // Une image d'écran entre deux lectures de l'horloge : chaque état est peint.
    Parcours lent(BarreEtat::IntervalleJauge);
    // Un vingtième d'image : la jauge ne suit qu'au rythme de l'écran.
    Parcours rapide(BarreEtat::IntervalleJauge / 20);

    EXPECT_EQ(rapide.resultat(), lent.resultat());
    for (const QString& libelle : Libelles) {
        const QStringList tous = lent.jauge(libelle);
        const QStringList vus = rapide.jauge(libelle);
        ASSERT_GE(tous.size(), 3) << libelle.toStdString();
        ASSERT_GE(vus.size(), 2) << libelle.toStdString();
        EXPECT_EQ(vus.first(), tous.first()) << libelle.toStdString();
        EXPECT_EQ(vus.last(), tous.last()) << libelle.toStdString();
        EXPECT_LT(vus.size(), tous.size()) << libelle.toStdString();
    }
    // Entre deux peintures de jauge d'une même boucle, au moins une image, sauf pour la
    // première et la dernière de la boucle.
    const auto& q = rapide.peintures;
    const auto boucle = [&](std::size_t i, std::size_t j) {
        return EtatJauge(q[i].texte).first == EtatJauge(q[j].texte).first &&
               EtatJauge(q[i].texte).second <= EtatJauge(q[j].texte).second &&
               !EtatJauge(q[i].texte).first.isEmpty();
    };
    for (std::size_t i = 1; i + 1 < q.size(); ++i) {
        if (boucle(i - 1, i) && boucle(i, i + 1)) {
            EXPECT_GE(q[i].instant - q[i - 1].instant, BarreEtat::IntervalleJauge)
                << q[i].texte.toStdString();
        }
    }
}

} // namespace
