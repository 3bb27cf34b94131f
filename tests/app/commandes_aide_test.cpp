/*
 * Exercises the help commands of the real main window: the index and contents menu entries, the F1
 * key, the filter, links between topics and the Back button. Each test normally writes a small
 * help file into the start folder, fires a command, then reads the viewer's child widgets by
 * object name. The file has to be written before the command, since it is read when the command
 * runs. Failures are observed through the scripted dialogs, which record warnings in place of
 * showing them.
 */
#include "app/commandes_aide.h"
#include "app/visionneuse_aide.h"
#include "support/fichiers_test.h"
#include "support/programme_test.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Sommaire is carried by two topics, so the index must merge it while the topic list shows both.
// Fréquence and fréquences négatives differ in case and share an accent, which exercises sorting
// and filtering. That makes six entries for five distinct keywords.
const char* const AideDEssai = R"(<?xml version="1.0" encoding="UTF-8"?>
<html xmlns="http://www.w3.org/1999/xhtml"><body>
<section id="IDH_tdm" data-mots="Sommaire; table"><h1>Sommaire d'essai</h1><p><a href="#IDH_b">B</a></p></section>
<section id="IDH_b" data-mots="Fréquence; Sommaire"><h1>Rubrique B</h1><p>Texte B</p></section>
<section id="IDH_c" data-mots="phase; fréquences négatives"><h1>Rubrique C</h1><p>Texte C</p></section>
</body></html>)";

// Returns the row texts in display order, so comparing the result with a list checks the sorting
// as well as the content.
QStringList Lignes(const QListWidget* liste) {
    QStringList lignes;
    for (int i = 0; i < liste->count(); ++i) {
        lignes << liste->item(i)->text();
    }
    return lignes;
}

// Le vrai programme, son aide sans copie installée : seul le dossier de départ compte,
// sauf quand un test donne des dossiers de secours.
struct AideTest : ::testing::Test {
    // A gtest fixture constructor cannot use ASSERT, so a missing help object is tolerated here
    // and leaves aide null; the first test then reports it properly.
    AideTest() {
        aide = programme.fenetre().findChild<AideSonagrix*>();
        if (aide) {
            aide->definirDossiersSecours({});
        }
    }
    QString cheminDepart() const { return programme.dossier() + QStringLiteral("/Sonag102.hlp"); }
    // Looked up again at each call and not cached, because no viewer exists until a command has
    // found a help file. The test without a file relies on getting null here.
    VisionneuseAide* visionneuse() { return programme.fenetre().findChild<VisionneuseAide*>(); }
    // Needs an existing viewer, so a help command must have succeeded before the first call. The
    // template type has to match the widget's class, otherwise findChild returns null even when
    // the name is right.
    template <typename T> T* controle(const char* nom) {
        return visionneuse()->findChild<T*>(QString::fromUtf8(nom));
    }

    ProgrammeTest programme;
    // Belongs to the window inside programme, and is therefore valid just as long as that member
    // lives.
    AideSonagrix* aide = nullptr;
};

} // namespace

TEST_F(AideTest, IndexDeLAideOuvreLesMotsClesSansFiltre) {
    ASSERT_NE(aide, nullptr);
    EcrireFichier(cheminDepart(), AideDEssai);
    programme.menu(QStringLiteral("Indexdelaide1"));
    ASSERT_NE(visionneuse(), nullptr);
    EXPECT_TRUE(visionneuse()->isVisible());
    EXPECT_EQ(visionneuse()->windowTitle(), QStringLiteral("Rubriques d'aide"));
    EXPECT_EQ(controle<QTabWidget>("Onglets")->currentIndex(), 1);
    EXPECT_TRUE(controle<QLineEdit>("FiltreIndex")->text().isEmpty());
    // Sorting ignores case, as phase comes before Sommaire although capitals have lower codes.
    // Sommaire appears once despite its two topics.
    EXPECT_EQ(Lignes(controle<QListWidget>("MotsCles")),
              (QStringList{QStringLiteral("Fréquence"), QStringLiteral("fréquences négatives"),
                           QStringLiteral("phase"), QStringLiteral("Sommaire"),
                           QStringLiteral("table")}));
    // The first keyword, Fréquence, would lead to IDH_b. Opening the index without a filter shows
    // the contents topic instead.
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_tdm"));
    EXPECT_TRUE(programme.dialogues.boites.isEmpty());
}

TEST_F(AideTest, SommaireDeLAideMontreLaRubriqueIDH_tdm) {
    EcrireFichier(cheminDepart(), AideDEssai);
    programme.menu(QStringLiteral("Sommairedelaide1"));
    ASSERT_NE(visionneuse(), nullptr);
    EXPECT_TRUE(visionneuse()->isVisible());
    EXPECT_EQ(controle<QTabWidget>("Onglets")->currentIndex(), 0);
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_tdm"));
    EXPECT_EQ(Lignes(controle<QListWidget>("ListeSommaire")),
              (QStringList{QStringLiteral("Sommaire d'essai"), QStringLiteral("Rubrique B"),
                           QStringLiteral("Rubrique C")}));
    // The selected row follows the displayed topic: IDH_tdm is the first section of the file,
    // hence row 0.
    EXPECT_EQ(controle<QListWidget>("ListeSommaire")->currentRow(), 0);
    EXPECT_TRUE(controle<QTextBrowser>("TexteAide")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Sommaire d'essai")));
    EXPECT_TRUE(programme.dialogues.boites.isEmpty());
}

TEST_F(AideTest, F1PartoutDansLaFenetreMontreLesRubriquesDuMotSommaire) {
    EcrireFichier(cheminDepart(), AideDEssai);
    TSonagrix& f = programme.fenetre();
    // The window itself plus two edit fields and a scroll bar, which handle keys on their own: F1
    // has to reach the help from each of them.
    QWidget* const cibles[] = {&f, f.findChild<QLineEdit*>(QStringLiteral("Ana1")),
                               f.findChild<QLineEdit*>(QStringLiteral("NomWave")),
                               f.findChild<QScrollBar*>(QStringLiteral("ScrollBar2"))};
    for (QWidget* cible : cibles) {
        ASSERT_NE(cible, nullptr);
        // The viewer survives from one pass to the next. Hiding it first makes the visibility
        // check below prove that this key press brought it back.
        if (visionneuse()) {
            visionneuse()->hide();
        }
        QTest::keyClick(cible, Qt::Key_F1);
        ASSERT_NE(visionneuse(), nullptr) << cible->objectName().toStdString();
        EXPECT_TRUE(visionneuse()->isVisible()) << cible->objectName().toStdString();
        EXPECT_EQ(controle<QTabWidget>("Onglets")->currentIndex(), 1);
        EXPECT_EQ(controle<QLineEdit>("FiltreIndex")->text(), QStringLiteral("Sommaire"));
        EXPECT_EQ(controle<QListWidget>("MotsCles")->currentItem()->text(),
                  QStringLiteral("Sommaire"));
        // Both topics that carry the keyword are listed in file order, and the first of them is
        // the one displayed.
        EXPECT_EQ(Lignes(controle<QListWidget>("RubriquesTrouvees")),
                  (QStringList{QStringLiteral("Sommaire d'essai"), QStringLiteral("Rubrique B")}));
        EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_tdm"));
    }
    EXPECT_TRUE(programme.dialogues.boites.isEmpty());
}

TEST_F(AideTest, SansFichierDAideUnAvertissementEtRienDAutre) {
    const QString attendu =
        QStringLiteral("Le fichier d'aide Sonag102.hlp est introuvable : il n'est ni dans le "
                       "dossier de départ %1, ni avec le programme installé. L'aide ne peut pas "
                       "être affichée.")
            .arg(programme.dossier());
    // The three ways into the help must fail alike. Wrapping them in std::function gives them a
    // common type, so that one loop can run them all.
    for (const auto& commande :
         {std::function<void()>([&] { programme.menu(QStringLiteral("Indexdelaide1")); }),
          std::function<void()>([&] { programme.menu(QStringLiteral("Sommairedelaide1")); }),
          std::function<void()>([&] { QTest::keyClick(&programme.fenetre(), Qt::Key_F1); })}) {
        // Clears the boxes of the previous pass; without it the count of one below would fail from
        // the second command on.
        programme.dialogues.oublier();
        commande();
        EXPECT_EQ(programme.dialogues.avertissements(), QStringList{attendu});
        EXPECT_EQ(programme.dialogues.boites.size(), 1);
        // The file is looked for before any viewer is created, so a failed search leaves none
        // behind.
        EXPECT_EQ(visionneuse(), nullptr);
    }
    EXPECT_EQ(programme.messagesJournal().size(), 2); // rien de plus qu'au démarrage
}

TEST_F(AideTest, CopieInstalleeQuandLeDossierDeDepartNEnAPas) {
    QTemporaryDir installe;
    EcrireFichier(installe.filePath(QStringLiteral("Sonag102.hlp")), AideDEssai);
    // The first fallback folder does not exist, so the search has to carry on to the second
    // instead of giving up.
    aide->definirDossiersSecours({installe.filePath(QStringLiteral("absent")), installe.path()});
    programme.menu(QStringLiteral("Sommairedelaide1"));
    ASSERT_NE(visionneuse(), nullptr);
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_tdm"));

    // La copie du dossier de départ passe avant, et le fichier est relu à chaque commande.
    QByteArray autre(AideDEssai);
    // Changing one title is enough to tell which of the two copies was read, since everything else
    // stays identical.
    autre.replace("Sommaire d'essai", "Sommaire local");
    EcrireFichier(cheminDepart(), autre);
    programme.menu(QStringLiteral("Sommairedelaide1"));
    EXPECT_EQ(controle<QListWidget>("ListeSommaire")->item(0)->text(),
              QStringLiteral("Sommaire local"));
    EXPECT_TRUE(programme.dialogues.boites.isEmpty());
}

TEST_F(AideTest, FichierIllisibleOuIncompletSignale) {
    // Each text is paired with the command that needs what it lacks: broken XML for the index, no
    // IDH_tdm section for the contents, no Sommaire keyword for F1. The second text does have the
    // keyword and the third does have the section, so each case has a single cause.
    const struct {
        QByteArray contenu;
        const char* menu; // nullptr : touche F1
        QString message;
    } cas[] = {
        {"<html><section id='a'><p>coup", "Indexdelaide1",
         QStringLiteral("Le fichier d'aide %1 ne peut pas être lu : Fichier d'aide mal formé, "
                        "ligne 1 : ")},
        {"<html><section id='a' data-mots='Sommaire'><h1>A</h1></section></html>",
         "Sommairedelaide1", QStringLiteral("Le sommaire est absent du fichier d'aide %1.")},
        {"<html><section id='IDH_tdm'><h1>A</h1></section></html>", nullptr,
         QStringLiteral("Le mot-clé « Sommaire » est absent de l'index du fichier d'aide %1.")},
    };
    for (const auto& c : cas) {
        EcrireFichier(cheminDepart(), c.contenu);
        programme.dialogues.oublier();
        if (c.menu) {
            programme.menu(QString::fromUtf8(c.menu));
        } else {
            QTest::keyClick(&programme.fenetre(), Qt::Key_F1);
        }
        ASSERT_EQ(programme.dialogues.avertissements().size(), 1) << c.contenu.constData();
        // Only the beginning is compared, because in the malformed case the XML reader's own
        // explanation follows the line number. The %1 in the expected text is replaced by the full
        // path of the file.
        EXPECT_TRUE(programme.dialogues.avertissements().constFirst().startsWith(
            c.message.arg(cheminDepart())))
            << programme.dialogues.avertissements().constFirst().toStdString();
        // A viewer may or may not have been created by then; what counts is that it is not shown.
        if (visionneuse()) {
            EXPECT_FALSE(visionneuse()->isVisible());
        }
    }
}

TEST_F(AideTest, LeFiltreReduitLIndexEtMontreLaPremiereRubrique) {
    EcrireFichier(cheminDepart(), AideDEssai);
    programme.menu(QStringLiteral("Indexdelaide1"));
    auto* filtre = controle<QLineEdit>("FiltreIndex");
    auto* mots = controle<QListWidget>("MotsCles");
    // Keys arrive one by one, so the list is narrowed at each letter. FREQ finds both accented
    // lowercase and capitalised forms.
    QTest::keyClicks(filtre, QStringLiteral("FREQ"));
    EXPECT_EQ(Lignes(mots),
              (QStringList{QStringLiteral("Fréquence"), QStringLiteral("fréquences négatives")}));
    EXPECT_EQ(mots->currentRow(), 0);
    // Selecting the first remaining keyword, Fréquence, fills this list with the single topic that
    // carries it.
    EXPECT_EQ(Lignes(controle<QListWidget>("RubriquesTrouvees")),
              QStringList{QStringLiteral("Rubrique B")});
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_b"));

    mots->setCurrentRow(1); // comme un clic sur « fréquences négatives »
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_c"));

    // The keys are added to the text already there, giving FREQzz, which matches nothing. The
    // lists empty, but the last topic shown stays on screen.
    QTest::keyClicks(filtre, QStringLiteral("zz"));
    EXPECT_TRUE(Lignes(mots).isEmpty());
    EXPECT_TRUE(Lignes(controle<QListWidget>("RubriquesTrouvees")).isEmpty());
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_c"));
    filtre->clear();
    // An empty filter brings back the five distinct keywords.
    EXPECT_EQ(mots->count(), 5);
}

TEST_F(AideTest, LiensEntreRubriquesEtRetourEnArriere) {
    EcrireFichier(cheminDepart(), AideDEssai);
    programme.menu(QStringLiteral("Sommairedelaide1"));
    auto* texte = controle<QTextBrowser>("TexteAide");
    auto* precedent = controle<QPushButton>("Precedent");
    EXPECT_FALSE(precedent->isEnabled());
    // The signal is emitted directly, which avoids having to find the link's position in the laid
    // out page. The part after # is the id of the target section.
    emit texte->anchorClicked(QUrl(QStringLiteral("#IDH_b")));
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_b"));
    EXPECT_EQ(controle<QListWidget>("ListeSommaire")->currentRow(), 1);
    // An unknown target leaves the page as it is. It must not enter the history either, or the
    // Back sequence below would contain an extra step.
    emit texte->anchorClicked(QUrl(QStringLiteral("#IDH_inconnue")));
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_b"));
    controle<QListWidget>("ListeSommaire")->setCurrentRow(2);
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_c"));
    // The topics opened were tdm, b, then c. Going back from c gives b, then tdm, after which the
    // button is disabled.
    for (const char* attendue : {"IDH_b", "IDH_tdm"}) {
        ASSERT_TRUE(precedent->isEnabled());
        QTest::mouseClick(precedent, Qt::LeftButton);
        EXPECT_EQ(visionneuse()->rubriqueAffichee(), QString::fromUtf8(attendue));
    }
    EXPECT_FALSE(precedent->isEnabled());
    QTest::mouseClick(controle<QPushButton>("Fermer"), Qt::LeftButton);
    EXPECT_FALSE(visionneuse()->isVisible());
}

// Seules les rubriques ouvertes (lien, choix dans l'index, Entrée) entrent dans l'historique :
// celles qu'on entrevoit pendant la frappe du filtre n'y laissent rien.
TEST_F(AideTest, LaFrappeDuFiltreNEntrePasDansLHistorique) {
    EcrireFichier(cheminDepart(), AideDEssai);
    programme.menu(QStringLiteral("Sommairedelaide1"));
    auto* precedent = controle<QPushButton>("Precedent");
    emit controle<QTextBrowser>("TexteAide")->anchorClicked(QUrl(QStringLiteral("#IDH_b")));
    controle<QListWidget>("ListeSommaire")->setCurrentRow(2); // C ouverte
    controle<QTabWidget>("Onglets")->setCurrentIndex(1);      // un clic sur l'onglet Index
    auto* filtre = controle<QLineEdit>("FiltreIndex");
    // Only the keyword phase matches pha, and its topic is C, already the open one.
    QTest::keyClicks(filtre, QStringLiteral("pha")); // entrevoit C
    QTest::keyClicks(filtre, QStringLiteral("se"));
    filtre->clear();
    // Fréquence is now the first match, so B is displayed without having been opened.
    QTest::keyClicks(filtre, QStringLiteral("fr")); // entrevoit B
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_b"));
    // Précédent revient d'abord à la rubrique ouverte, puis à celles d'avant.
    for (const char* attendue : {"IDH_c", "IDH_b", "IDH_tdm"}) {
        // Opened topics are tdm, b, c, with B glimpsed on top. The first click drops the glimpse
        // and returns to C, so three clicks are needed where the opened topics alone would take
        // two.
        ASSERT_TRUE(precedent->isEnabled()) << attendue;
        QTest::mouseClick(precedent, Qt::LeftButton);
        EXPECT_EQ(visionneuse()->rubriqueAffichee(), QString::fromUtf8(attendue));
    }
    EXPECT_FALSE(precedent->isEnabled());

    // Entrée ouvre la rubrique entrevue : elle entre dans l'historique, une seule fois.
    filtre->clear();
    QTest::keyClicks(filtre, QStringLiteral("phase"));
    // Typing had merely previewed C from tdm; Return makes it an opened topic. A single click then
    // goes back to tdm and disables the button, which would stay enabled if C had been recorded
    // twice.
    QTest::keyClick(filtre, Qt::Key_Return);
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_c"));
    QTest::mouseClick(precedent, Qt::LeftButton);
    EXPECT_EQ(visionneuse()->rubriqueAffichee(), QStringLiteral("IDH_tdm"));
    EXPECT_FALSE(precedent->isEnabled());
}
