// Les gestionnaires des signaux des contrôles : une frappe de l'utilisateur qui échoue donne
// la boîte d'erreur et le programme continue ; un changement fait par le code rend l'erreur
// au code qui l'a fait, même à travers un second champ changé par le premier gestionnaire.
#include "common/erreur_signalee.h"
#include "mainwindow/barre_defilement.h"
#include "mainwindow/branchement.h"
#include "mainwindow/champ_texte.h"
#include "support/dialogues_script.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Banc {
    DialoguesScript dialogues;
    QWidget fenetre;
    ChampTexte* premier = new ChampTexte(QStringLiteral("Premier"), {}, &fenetre);
    ChampTexte* second = new ChampTexte(QStringLiteral("Second"), {}, &fenetre);
    BarreDefilement* barre = new BarreDefilement(QStringLiteral("Barre"), &fenetre);

    // Comme TSonagrix::brancher.
    template <class Emetteur, class Signal>
    void brancher(Emetteur* emetteur, Signal signal, std::function<void()> gestionnaire) {
        QObject::connect(emetteur, signal, &fenetre,
                         [this, gestionnaire] { ExecuterGestionnaire(dialogues, gestionnaire); });
    }
};

void Refuser(const QString& texte) {
    if (texte.contains(QLatin1Char('x'))) {
        throw ErreurSignalee(QStringLiteral("Refus d'essai"));
    }
}

} // namespace

TEST(Branchement, FrappeQuiEchoueDonneLaBoiteDErreur) {
    Banc banc;
    int appels = 0;
    banc.brancher(banc.premier, &ChampTexte::change, [&] {
        ++appels;
        Refuser(banc.premier->text());
    });
    banc.fenetre.show();
    banc.premier->setFocus();
    QTest::keyClicks(banc.premier, QStringLiteral("ax"));
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(banc.dialogues.erreurs(), QStringList{QStringLiteral("Refus d'essai.")});
    EXPECT_EQ(banc.premier->text(), QStringLiteral("ax"));
}

TEST(Branchement, ChangementParLeCodeRendLErreurAuCode) {
    Banc banc;
    QStringList ordre;
    // Le premier champ change le second, dont le gestionnaire refuse « x ».
    banc.brancher(banc.premier, &ChampTexte::change, [&] {
        ordre << QStringLiteral("premier");
        banc.second->definirTexte(banc.premier->text());
        ordre << QStringLiteral("premier fini");
    });
    banc.brancher(banc.second, &ChampTexte::change, [&] {
        ordre << QStringLiteral("second");
        Refuser(banc.second->text());
    });
    EXPECT_NO_THROW(banc.premier->definirTexte(QStringLiteral("a")));
    EXPECT_THROW(banc.premier->definirTexte(QStringLiteral("x")), ErreurSignalee);
    EXPECT_EQ(ordre, (QStringList{"premier", "second", "premier fini", "premier", "second"}));
    EXPECT_TRUE(banc.dialogues.boites.isEmpty());
    // Le même texte ne change rien et n'appelle personne.
    EXPECT_NO_THROW(banc.premier->definirTexte(QStringLiteral("x")));
    EXPECT_EQ(ordre.size(), 5);

    // La barre : un changement de position par le code rend l'erreur, un pas de
    // l'utilisateur donne la boîte.
    banc.brancher(banc.barre, &BarreDefilement::positionChangee, [&] {
        if (banc.barre->value() == 3) {
            throw ErreurSignalee(QStringLiteral("Position d'essai"));
        }
    });
    EXPECT_THROW(banc.barre->definirPosition(3), ErreurSignalee);
    EXPECT_NO_THROW(banc.barre->definirPosition(1));
    banc.barre->triggerAction(QAbstractSlider::SliderPageStepAdd); // 1 → 2
    banc.barre->triggerAction(QAbstractSlider::SliderPageStepAdd); // 2 → 3
    EXPECT_EQ(banc.dialogues.erreurs(), QStringList{QStringLiteral("Position d'essai.")});
}
