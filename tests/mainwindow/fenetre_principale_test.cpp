/*
 * Checks the main window as it stands once built: field texts and read-only flags, captions,
 * titles, menus, status bar, sizes of the drawing boxes, then its reaction to printing and
 * closing. Each test builds its own ProgrammeTest and takes the window from it, so nothing a test
 * changes reaches the next one. Widgets are mostly looked up by Qt object name, which makes those
 * names part of what is tested: renaming an object fails the test even if the screen looks the
 * same. Expected values mostly sit in local tables walked by a loop, with the row's name usually
 * added to the failure message.
 */
#include "mainwindow/tsonagrix.h"
#include "state/table_champs.h"
#include "support/programme_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

TEST(FenetrePrincipale, ChampsAvecLeursTextesInitiaux) {
    ProgrammeTest programme;
    TSonagrix& f = programme.fenetre();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sonagrix V1.02"));
    EXPECT_EQ(f.objectName(), QStringLiteral("Sonagrix"));
    struct Cas {
        const char* nom;
        const char* texte;
        bool lectureSeule;
    };
    // Four fields accept typing: PremierPoint, DernierPoint, Ana1 and Expo. The others only
    // display. The texts are placeholders naming the content, shown before a signal is opened.
    const Cas cas[] = {
        {"NomWave", "Nom du fichier signal (*.wav)", true},
        {"NomTrans", "Nom du fichier \"transformé\" (*.csv)", true},
        {"TailleFic", "Taille du fichier", true},
        {"Format", "Format audio", true},
        {"NbCanaux", "Mono ou stéréo", true},
        {"FrEch", "Fréquence d'échantillonnage", true},
        {"NbEch", "Nombre d'échantillons", true},
        {"Dyn", "8 bits ou 16 bits", true},
        {"Duree", "Durée", true},
        {"PremierPoint", "Gauche", false},
        {"DernierPoint", "Droite", false},
        {"Ana1", "1er pt", false},
        {"Expo", "NN", false},
        {"AnaLong", "Nb pts", true},
        {"AnaFin", "Dernier pt", true},
        {"PremFreq", "Gauche", true},
        {"DernFreq", "Droite", true},
    };
    for (const Cas& c : cas) {
        auto* champ = f.findChild<QLineEdit*>(QString::fromUtf8(c.nom));
        // ASSERT_NE leaves the test at once, so the lines below never dereference a missing field.
        ASSERT_NE(champ, nullptr) << c.nom;
        EXPECT_EQ(champ->text(), QString::fromUtf8(c.texte)) << c.nom;
        EXPECT_EQ(champ->isReadOnly(), c.lectureSeule) << c.nom;
    }
    // These names also appear in the table above, whose loop has already stopped the test if one
    // was missing; the lookup can therefore be used directly.
    for (const char* argent : {"AnaLong", "AnaFin", "PremFreq", "DernFreq"}) {
        EXPECT_EQ(
            f.findChild<QLineEdit*>(QString::fromUtf8(argent))->palette().color(QPalette::Base),
            QColor(192, 192, 192))
            << argent;
    }
}

// Chaque ligne de la table des champs est un champ de la fenêtre, que les commandes
// atteignent par son énumérateur ; aucun autre champ texte n'échappe à la table.
TEST(FenetrePrincipale, TableDesChampsEtChampsDeLaFenetre) {
    ProgrammeTest programme;
    TSonagrix& f = programme.fenetre();
    QStringList objets;
    for (const DescriptionChamp& d : TableChamps) {
        // First direction, from table to window: the enumerator must lead to the widget carrying
        // the object name of the same row, so two swapped rows or pointers are caught here.
        ChampTexte* champ = f.champ(d.champ);
        ASSERT_NE(champ, nullptr);
        EXPECT_EQ(champ->objectName(), TexteDeTable(d.objet));
        EXPECT_EQ(f.texteChamp(d.champ), TexteDeTable(d.texteInitial));
        objets << champ->objectName();
    }
    // Second direction, from window to table: a ChampTexte added to the window without its row
    // makes this list longer than the other.
    QStringList tous;
    for (const ChampTexte* champ : f.findChildren<ChampTexte*>()) {
        tous << champ->objectName();
    }
    // findChildren follows the widget tree, not the table, so both lists are sorted before
    // comparison. Comparing lists rather than sets also catches a name present twice on one side.
    objets.sort();
    tous.sort();
    EXPECT_EQ(tous, objets);
}

TEST(FenetrePrincipale, LegendesEtGroupes) {
    ProgrammeTest programme;
    TSonagrix& f = programme.fenetre();
    const std::pair<const char*, const char*> legendes[] = {
        {"Panel1", "Fichier \"signal\" :"},
        {"Panel2", "Fichier \"transformé\" :"},
        {"Panel3", "Taille du fichier (octets) :"},
        {"Panel4", "Format audio du fichier :"},
        {"Panel5", "Nombre de canaux :"},
        {"Panel6", "Echantillonnage (Hz) :"},
        {"Panel7", "Nombre d'échantillons :"},
        {"Panel8", "Dynamique :"},
        {"Panel9", "Durée (sec) :"},
    };
    for (const auto& [nom, texte] : legendes) {
        auto* panneau = f.findChild<QLabel*>(QString::fromUtf8(nom));
        ASSERT_NE(panneau, nullptr) << nom;
        EXPECT_EQ(panneau->text(), QString::fromUtf8(texte));
    }
    // The runs of 25, 13 and 25 spaces are gaps in the caption where Ana1, Expo and AnaLong lie
    // over the panel; AnaFin comes after the final "à". Changing a run shifts the words relative
    // to those fields.
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Panel11"))->text(),
              QStringLiteral("TFR: de") + QString(25, QLatin1Char(' ')) +
                  QStringLiteral(", sur 2^") + QString(13, QLatin1Char(' ')) + QStringLiteral("=") +
                  QString(25, QLatin1Char(' ')) + QStringLiteral("pts, à"));
    // Titles are not unique: "Canal 1" belongs to both Canal1Box and Canal1FBox. Only the object
    // name tells the two apart.
    const std::pair<const char*, const char*> groupes[] = {
        {"Fichiers", "Fichiers"},           {"Signaux", "Domaine temporel"},
        {"Fourier", "Domaine fréquentiel"}, {"Canal1Box", "Canal 1"},
        {"Canal2Box", "Canal 2"},           {"Canal1FBox", "Canal 1"},
        {"Canal2FBox", "Canal 2"},
    };
    for (const auto& [nom, titre] : groupes) {
        auto* groupe = f.findChild<QGroupBox*>(QString::fromUtf8(nom));
        ASSERT_NE(groupe, nullptr) << nom;
        EXPECT_EQ(groupe->title(), QString::fromUtf8(titre));
    }
    auto* bouton = f.findChild<QPushButton*>(QStringLiteral("LanceTFR"));
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->text(), QStringLiteral("Lancer la transformation de Fourier"));
    EXPECT_TRUE(bouton->font().bold());
    EXPECT_EQ(bouton->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_FALSE(f.windowIcon().isNull());
    // value(0) gives an invalid QSize when the icon offers no size, so an empty list fails the
    // comparison instead of being read out of range.
    EXPECT_EQ(f.windowIcon().availableSizes().value(0), QSize(32, 32));
}

// Au départ, six boîtes de 381 pixels ; une fenêtre plus grande les élargit toutes autant
// et partage la hauteur en plus entre les deux domaines.
TEST(FenetrePrincipale, BoitesDeDessinDe381PixelsAuDepartPuisPartagentLaPlaceEnPlus) {
    ProgrammeTest programme;
    TSonagrix& f = programme.fenetre();
    const char* boites[] = {"GraphTemp1", "GraphTemp2", "Module1", "Phase1", "Module2", "Phase2"};
    // Returns a copy of the sizes, so the first call stays a fixed reference after the window is
    // resized. EXPECT_NE is used because the ASSERT macros need a function returning void.
    auto tailles = [&] {
        std::map<std::string, QSize> t;
        for (const char* nom : boites) {
            auto* b = f.findChild<QWidget*>(QString::fromUtf8(nom));
            EXPECT_NE(b, nullptr) << nom;
            t[nom] = b->size();
        }
        return t;
    };
    const auto avant = tailles();
    for (const char* nom : boites) {
        EXPECT_EQ(avant.at(nom).width(), 381) << nom;
    }
    EXPECT_EQ(avant.at("Module1").height(), 98);
    // 544 is the three stacked groups, 145 + 135 + 231 = 511, plus the 33 of the status bar.
    EXPECT_EQ(f.centralWidget()->height() + f.statusBar()->height(), 544);
    f.resize(f.width() + 100, f.height() + 120);
    // The layout reacts to the resize through events; they must run before the sizes are measured
    // again.
    QCoreApplication::processEvents();
    const auto apres = tailles();
    // Largeur : (882 − 12) / 2 − 4 ; hauteur : 60 de plus au domaine temporel, 60 au
    // fréquentiel, moitié au module, moitié à la phase.
    const std::pair<const char*, int> surplus[] = {{"GraphTemp1", 60}, {"GraphTemp2", 60},
                                                   {"Module1", 30},    {"Phase1", 30},
                                                   {"Module2", 30},    {"Phase2", 30}};
    // With the starting width the same formula gives (782 − 12) / 2 − 4 = 381, and 100 more pixels
    // give 431. In height, Module1 goes from 98 to 128.
    for (const auto& [nom, plus] : surplus) {
        EXPECT_EQ(apres.at(nom), QSize(431, avant.at(nom).height() + plus)) << nom;
    }
}

TEST(FenetrePrincipale, MenusAvecLeursLettresDAcces) {
    ProgrammeTest programme;
    TSonagrix& f = programme.fenetre();
    const std::pair<const char*, const char*> entrees[] = {
        {"Ouvrir1", "&Ouvrir signal (*.wav)"},
        {"Enregistrer2", "Enregistrer &transformée (*.csv)"},
        {"Enregistrersous2", "Enregistrer trans&formée sous..."},
        {"Quitter1", "&Quitter"},
        {"ExporterBMP", "E&xporter BMP"},
        {"Rectangulaire1", "&Rectangulaire"},
        {"Hann1", "&Hann"},
        {"Hamming1", "Ha&mming"},
        {"Blackman1", "&Blackman"},
        {"BlackmanHarris1", "Blackman-Ha&rris"},
        {"Lineaire1", "&Linéaire"},
        {"Decibels1", "&Décibels"},
        {"Imprimer1", "Im&primer"},
        {"Indexdelaide1", "Index de l'aide"},
        {"Sommairedelaide1", "Sommaire de l'aide"},
    };
    for (const auto& [nom, legende] : entrees) {
        auto* action = f.findChild<QAction*>(QString::fromUtf8(nom));
        ASSERT_NE(action, nullptr) << nom;
        // text() keeps the "&" that marks the access letter, so moving the letter fails even when
        // the visible words are unchanged. The two help entries have none.
        EXPECT_EQ(action->text(), QString::fromUtf8(legende));
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
    QStringList menus;
    for (QAction* a : f.menuBar()->actions()) {
        menus << a->text();
    }
    // Comparing the whole list fixes the order of the menus as well, and refuses an extra one.
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Fichier"), QStringLiteral("&Données"),
                                  QStringLiteral("&Analyse"), QStringLiteral("Affic&hage"),
                                  QStringLiteral("Im&primer"), QStringLiteral("Aide")}));
    // Le sonagramme, seule entrée à raccourci : Ctrl+G.
    auto* sonagramme = f.findChild<QAction*>(QStringLiteral("Sonagramme1"));
    ASSERT_NE(sonagramme, nullptr);
    EXPECT_EQ(sonagramme->text(), QStringLiteral("&Sonagramme"));
    EXPECT_EQ(sonagramme->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
}

TEST(FenetrePrincipale, BarreDEtatATroisPanneaux) {
    ProgrammeTest programme;
    BarreEtat& barre = programme.fenetre().barreEtat();
    EXPECT_EQ(barre.textePanneau(0), QStringLiteral("Opération"));
    EXPECT_EQ(barre.textePanneau(1), QStringLiteral("Message"));
    // The third panel's text is not fixed here; it only has to be filled from the start.
    EXPECT_FALSE(barre.textePanneau(2).isEmpty());
    EXPECT_EQ(barre.height(), 33);
    const int largeurs[] = {150, 500, 50};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(barre.findChild<QLabel*>(QStringLiteral("Panneau%1").arg(i))->width(),
                  largeurs[i]);
    }
}

TEST(FenetrePrincipale, ImprimerMontreToujoursLaMemeNotice) {
    ProgrammeTest programme;
    programme.menu(QStringLiteral("Imprimer1"));
    // The second call proves that the notice comes back on every request instead of being shown
    // once.
    programme.menu(QStringLiteral("Imprimer1"));
    const QString notice = QStringLiteral(
        "L'impression directe n'est pas incluse dans cette version. Pour imprimer les résultats "
        "numériques ou graphiques, il faut d'abord les enregistrer au format csv et les lire dans "
        "un tableur ou exporter le graphe au format BMP et le lire dans un logiciel graphique.");
    EXPECT_EQ(programme.dialogues.avertissements(), (QStringList{notice, notice}));
}

TEST(FenetrePrincipale, FermerLaFenetreTermineSansQuestionNiJournal) {
    ProgrammeTest programme;
    // An unsaved transform is the state in which opening a file asks a question; setting it here
    // makes the absence of a dialog on closing meaningful.
    programme.etat().TransformeeSauvee = false;
    // Taken just before closing, so lines already written at start-up do not count as a
    // difference.
    const QStringList journalAvant = programme.journal();
    programme.fenetre().close();
    // Exactly one request to end: zero would mean that closing does not end the program, two that
    // it is asked twice.
    EXPECT_EQ(programme.programme->demandesDeFin(), 1);
    EXPECT_TRUE(programme.dialogues.boites.isEmpty());
    EXPECT_EQ(programme.journal(), journalAvant);
}
