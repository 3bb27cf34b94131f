/*
 * Runs the commands that save the transform as a CSV file through the program's own menu, with
 * scripted answers in place of the user's. A test prepares the state and the file name, queues the
 * replies to questions and file dialogs, triggers the menu entry, then compares the dialogs shown,
 * the log messages, the bytes on disk and the TransformeeSauvee flag. Replies have to be queued
 * before the command, because the dialogs open and are answered while it runs.
 */
#include "rendu/csv_transformee.h"
#include "support/fichiers_test.h"
#include "support/programme_test.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using Genre = DialoguesScript::Genre;

// Le programme après l'ouverture d'un signal stéréo de 4 cases à 8000 Hz et une
// transformée non enregistrée ; les messages du journal sont comptés à partir d'ici.
struct Session : ProgrammeTest {
    Session() {
        etat().LongAna = 4;
        etat().FreqEchant = 8000;
        etat().NbVoies = 2;
        etat().Spectre1Re = {0.5f, 0.25f, -1.0f, 2.0f};
        etat().TransformeeSauvee = false;
        // Set last, so that messages logged while the program starts are not counted by
        // nouveauxMessages.
        dejaVus = messagesJournal().size();
    }
    QString chemin(const QString& nom) const { return dossier() + QLatin1Char('/') + nom; }
    // Fills the field with a full path inside the test's working folder, so that a save lands
    // there and can be read back.
    void nomTrans(const QString& nom) { fenetre().definirTexteChamp(Champ::NomTrans, chemin(nom)); }
    QStringList nouveauxMessages() const { return messagesJournal().mid(dejaVus); }
    // The expected bytes are computed from the state at the moment of the call. A test that
    // changes a spectrum after saving must keep the earlier bytes itself if it wants to compare
    // with them. The const_cast is there because etat() can't be called from this const method.
    QByteArray csv() const { return OctetsTransformee(const_cast<Session*>(this)->etat()); }

    qsizetype dejaVus = 0;
};

TEST(EnregistrerTransformee, JusteApresLeDemarrageRienNeSePasse) {
    ProgrammeTest programme;
    const QStringList avant = programme.messagesJournal();
    programme.menu(QStringLiteral("Enregistrer2"));
    EXPECT_TRUE(programme.dialogues.boites.isEmpty());
    EXPECT_EQ(programme.messagesJournal(), avant);
    // The log is the only file allowed in the folder: the command must not leave an empty CSV
    // behind.
    EXPECT_EQ(QDir(programme.dossier()).entryList(QDir::Files),
              QStringList{QStringLiteral("Sonagrix.log")});
    // At start the flag is true, which means nothing is waiting to be saved; this is why the plain
    // save command does nothing.
    EXPECT_TRUE(programme.etat().TransformeeSauvee);
}

TEST(EnregistrerTransformee, EnregistrerSousAvantToutSignalNEcritQueLEnTete) {
    ProgrammeTest programme;
    const qsizetype avant = programme.messagesJournal().size();
    const QString chemin = programme.dossier() + QStringLiteral("/vide.csv");
    programme.dialogues.choisirFichier(chemin);
    programme.menu(QStringLiteral("Enregistrersous2"));
    // Saving under a chosen name writes even when the flag says nothing is pending. The accents
    // are single Latin-1 bytes and lines end in CR LF. The literal is cut after \xE9 where an "e"
    // follows, because "e" is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(LireFichier(chemin), QByteArray("Voies :;Canal 1;;Canal 2\r\n"
                                              "Fr\xE9quence (Hz);Partie r\xE9"
                                              "elle;Partie imaginaire;Partie r\xE9"
                                              "elle;Partie imaginaire\r\n"));
    EXPECT_EQ(programme.messagesJournal().mid(avant),
              (QStringList{QStringLiteral(" : choix d'enregistrer sous... ") + chemin,
                           QStringLiteral(" : enregistrement du fichier ") + chemin}));
    // The chosen path must reach both the visible field and the state.
    EXPECT_EQ(programme.fenetre().texteChamp(Champ::NomTrans), chemin);
    EXPECT_EQ(programme.etat().NomCsv, chemin);
    EXPECT_TRUE(programme.etat().TransformeeSauvee);
}

TEST(EnregistrerTransformee, BoiteDEnregistrementSesReglagesEtSaMemoire) {
    Session s;
    // Four openings in a row: choose a, cancel, choose b, cancel. Each dialog shows the name kept
    // before it opened, so the choice of b is visible only in the fourth.
    s.dialogues.choisirFichier(s.chemin(QStringLiteral("a.csv")));
    s.menu(QStringLiteral("Enregistrersous2"));
    s.dialogues.annulerFichier();
    s.menu(QStringLiteral("Enregistrersous2"));
    s.dialogues.choisirFichier(s.chemin(QStringLiteral("b.csv")));
    s.menu(QStringLiteral("Enregistrersous2"));
    s.dialogues.annulerFichier();
    s.menu(QStringLiteral("Enregistrersous2"));
    QStringList initiaux;
    for (const auto& boite : s.dialogues.boites) {
        ASSERT_EQ(boite.genre, Genre::Enregistrement);
        EXPECT_EQ(boite.parametres.filtres,
                  QStringList{QStringLiteral("Fichiers texte csv (*.csv)")});
        EXPECT_EQ(boite.parametres.suffixeDefaut, QStringLiteral("csv"));
        EXPECT_TRUE(boite.parametres.titre.isEmpty());
        initiaux << boite.parametres.fichierInitial;
    }
    // Rien la première fois ; une annulation ne change pas le nom retenu.
    EXPECT_EQ(initiaux,
              (QStringList{QString(), s.chemin(QStringLiteral("a.csv")),
                           s.chemin(QStringLiteral("a.csv")), s.chemin(QStringLiteral("b.csv"))}));
}

// Chemins d'enregistrement : fichiers présents, réponses mises en file, questions et
// messages du journal attendus, fichier écrit.
TEST(EnregistrerTransformee, CheminsDesReponses) {
    struct Cas {
        const char* nom;
        QStringList existants;    // fichiers déjà là (contenu « ancien »)
        bool sauvee;              // TransformeeSauvee avant la commande
        QList<bool> reponses;     // questions, dans l'ordre
        QList<const char*> choix; // boîtes d'enregistrement (nullptr : Annuler)
        QStringList questions;    // fichiers nommés par les questions
        QStringList journal;      // messages, %D pour le dossier de travail
        const char* ecrit;        // fichier qui reçoit la transformée, ou nullptr
    };
    const QString E = QStringLiteral(" : enregistrement du fichier ");
    const QString D = QStringLiteral(" : décision d'écraser le fichier ");
    const QString C = QStringLiteral(" : choix d'enregistrer sous... ");
    const QString A = QStringLiteral(" : abandon d'enregistrer sous... ");
    // A refused overwrite leads to the save dialog, and an existing file chosen there brings a new
    // question, until a free name, a yes or a cancel ends the loop. The flag matters only for the
    // name already in the field: a yes then logs the decision but writes nothing if the transform
    // is already saved, while a name chosen in the dialog is written in both cases.
    const Cas cas[] = {
        {"fichier absent", {}, false, {}, {}, {}, {E + "%D/t.csv"}, "t.csv"},
        {"rien à enregistrer", {}, true, {}, {}, {}, {}, nullptr},
        {"écrasement accepté",
         {"t.csv"},
         false,
         {true},
         {},
         {"t.csv"},
         {D + "%D/t.csv", E + "%D/t.csv"},
         "t.csv"},
        {"déjà enregistrée, oui n'écrit rien",
         {"t.csv"},
         true,
         {true},
         {},
         {"t.csv"},
         {D + "%D/t.csv"},
         nullptr},
        {"non puis annuler", {"t.csv"}, false, {false}, {nullptr}, {"t.csv"}, {A}, nullptr},
        {"non puis un nom libre",
         {"t.csv"},
         false,
         {false},
         {"u.csv"},
         {"t.csv"},
         {C + "%D/u.csv", E + "%D/u.csv"},
         "u.csv"},
        {"non puis un nom existant, oui",
         {"t.csv", "u.csv"},
         false,
         {false, true},
         {"u.csv"},
         {"t.csv", "u.csv"},
         {C + "%D/u.csv", D + "%D/u.csv", E + "%D/u.csv"},
         "u.csv"},
        {"non, non, puis un nom libre",
         {"t.csv", "u.csv"},
         false,
         {false, false},
         {"u.csv", "v.csv"},
         {"t.csv", "u.csv"},
         {C + "%D/u.csv", C + "%D/v.csv", E + "%D/v.csv"},
         "v.csv"},
        {"non, non puis annuler",
         {"t.csv", "u.csv"},
         false,
         {false, false},
         {"u.csv", nullptr},
         {"t.csv", "u.csv"},
         {C + "%D/u.csv", A},
         nullptr},
        {"déjà enregistrée, non puis un nom libre",
         {"t.csv"},
         true,
         {false},
         {"u.csv"},
         {"t.csv"},
         {C + "%D/u.csv", E + "%D/u.csv"},
         "u.csv"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Session s;
        for (const QString& nom : c.existants) {
            EcrireFichier(s.chemin(nom), "ancien");
        }
        s.nomTrans(QStringLiteral("t.csv"));
        s.etat().TransformeeSauvee = c.sauvee;
        // Questions and file dialogs have separate queues, so each list gives only its own order;
        // how the two alternate shows in the expected log.
        for (const bool r : c.reponses) {
            s.dialogues.reponsesQuestion.push_back(r);
        }
        for (const char* choix : c.choix) {
            if (choix) {
                s.dialogues.choisirFichier(s.chemin(QString::fromUtf8(choix)));
            } else {
                s.dialogues.annulerFichier();
            }
        }
        s.menu(QStringLiteral("Enregistrer2"));

        QStringList questions;
        for (const QString& nom : c.questions) {
            questions << QStringLiteral("Voulez vous écraser ") + s.chemin(nom) + QLatin1Char('?');
        }
        EXPECT_EQ(s.dialogues.questions(), questions);
        EXPECT_EQ(s.dialogues.textes(Genre::Enregistrement).size(), c.choix.size());
        // Together with the count of dialogs above, an empty queue proves that the command asked
        // exactly as often as planned and did not stop early.
        EXPECT_TRUE(s.dialogues.reponsesQuestion.empty());
        EXPECT_TRUE(s.dialogues.erreurs().isEmpty());
        QStringList journal;
        // The line is taken by copy because replace changes the string in place and the table is
        // const.
        for (QString ligne : c.journal) {
            journal << ligne.replace(QStringLiteral("%D"), s.dossier());
        }
        EXPECT_EQ(s.nouveauxMessages(), journal);
        // The three names are checked in every case, including those that must stay untouched: a
        // written file holds the current transform, one that was there before keeps "ancien", and
        // the others must be missing.
        for (const QString& nom : QStringList{"t.csv", "u.csv", "v.csv"}) {
            const bool ecrit = c.ecrit && nom == QString::fromUtf8(c.ecrit);
            const QByteArray attendu = ecrit                       ? s.csv()
                                       : c.existants.contains(nom) ? QByteArray("ancien")
                                                                   : QByteArray("<absent>");
            EXPECT_EQ(LireFichier(s.chemin(nom)), attendu) << nom.toStdString();
        }
        // A write sets the flag; without one it keeps its starting value, so a cancelled save
        // leaves the transform pending.
        EXPECT_EQ(s.etat().TransformeeSauvee, c.ecrit != nullptr || c.sauvee);
    }
}

TEST(EnregistrerTransformee, EcrasementConfirmeValeJusquAuProchainEnregistrerSous) {
    Session s;
    EcrireFichier(s.chemin(QStringLiteral("t.csv")), "ancien");
    s.nomTrans(QStringLiteral("t.csv"));
    s.dialogues.repondreOui();
    s.menu(QStringLiteral("Enregistrer2"));
    // Nouvelle transformée, second enregistrement : remplacé sans question.
    s.etat().Spectre1Re[0] = 8.0f;
    s.etat().TransformeeSauvee = false;
    s.menu(QStringLiteral("Enregistrer2"));
    EXPECT_EQ(s.dialogues.questions().size(), 1);
    EXPECT_EQ(LireFichier(s.chemin(QStringLiteral("t.csv"))), s.csv());
    // One overwrite decision and two saves: the second save adds neither a question nor a second
    // decision to the log.
    EXPECT_EQ(s.nouveauxMessages().size(), 3);
    // Un enregistrer-sous vers le même fichier redemande.
    s.dialogues.choisirFichier(s.chemin(QStringLiteral("t.csv")));
    s.dialogues.repondreOui();
    s.menu(QStringLiteral("Enregistrersous2"));
    // The confirmation given earlier is dropped once a name is chosen in the dialog, even if it is
    // the same path, so the count goes from 1 to 2.
    EXPECT_EQ(s.dialogues.questions().size(), 2);
}

TEST(EnregistrerTransformee, SignalMonoColonnesDuCanal2AZero) {
    Session s;
    s.etat().NbVoies = 1;
    s.etat().Spectre2Re.fill(5.0f); // restes d'une transformée stéréo précédente
    s.nomTrans(QStringLiteral("mono.csv"));
    s.menu(QStringLiteral("Enregistrer2"));
    const QList<QByteArray> lignes = LireFichier(s.chemin(QStringLiteral("mono.csv"))).split('\n');
    // Two header lines, four cases, and the empty piece that split leaves after the final line
    // end.
    ASSERT_EQ(lignes.size(), 2 + 4 + 1);
    // The step is 8000 / 4 = 2000 Hz and case 0 lies one step below zero frequency. The 0.5 is
    // Spectre1Re[0]; the 5.0 left in channel 2 must come out as 0. Splitting on \n keeps the \r at
    // the end.
    EXPECT_EQ(lignes[2], QByteArray("-2000;0,5;0;0;0\r"));
}

TEST(EnregistrerTransformee, UneEcritureQuiEchoueLaisseLesFichiersEtLEtat) {
    Session s;
    s.nomTrans(QStringLiteral("t.csv"));
    s.menu(QStringLiteral("Enregistrer2"));
    const QByteArray ancien = LireFichier(s.chemin(QStringLiteral("t.csv")));
    ASSERT_EQ(ancien, s.csv());
    // Un dossier du nom choisi, avec un fichier dedans.
    QDir(s.dossier()).mkdir(QStringLiteral("dossier.csv"));
    EcrireFichier(s.chemin(QStringLiteral("dossier.csv/garde.txt")), "garde");

    // The state now differs from the saved file, so a failed save that touched t.csv would show
    // when it is compared with the old bytes at the end.
    s.etat().Spectre1Re[0] = 9.0f; // nouvelle transformée
    s.etat().TransformeeSauvee = false;
    // Two ways to fail: the parent folder does not exist, or the name belongs to a folder that is
    // not empty.
    for (const QString& nom : {QStringLiteral("absent/t.csv"), QStringLiteral("dossier.csv")}) {
        SCOPED_TRACE(nom.toStdString());
        // Both passes share one session; the dialogs and the log position are reset so that each
        // pass counts only its own.
        s.dialogues.oublier();
        s.dejaVus = s.messagesJournal().size();
        s.dialogues.choisirFichier(s.chemin(nom));
        s.menu(QStringLiteral("Enregistrersous2"));
        // Un dossier ne compte pas comme un fichier existant : aucune question.
        EXPECT_TRUE(s.dialogues.questions().isEmpty());
        ASSERT_EQ(s.dialogues.erreurs().size(), 1);
        EXPECT_TRUE(s.dialogues.erreurs().constFirst().endsWith(QLatin1Char('.')));
        // The flag must stay false after a failure; otherwise the next plain save would take the
        // transform as already written and skip it.
        EXPECT_FALSE(s.etat().TransformeeSauvee);
        // The choice is logged before the write is tried, but the saving message must be absent
        // when the write fails.
        EXPECT_EQ(s.nouveauxMessages(),
                  QStringList{QStringLiteral(" : choix d'enregistrer sous... ") + s.chemin(nom)});
    }
    EXPECT_EQ(LireFichier(s.chemin(QStringLiteral("t.csv"))), ancien);
    EXPECT_TRUE(QFileInfo(s.chemin(QStringLiteral("dossier.csv"))).isDir());
    EXPECT_EQ(LireFichier(s.chemin(QStringLiteral("dossier.csv/garde.txt"))), QByteArray("garde"));
    EXPECT_FALSE(QFileInfo::exists(s.chemin(QStringLiteral("absent"))));
    // Aucun fichier temporaire ne traîne.
    EXPECT_EQ(QDir(s.dossier()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(EnregistrerTransformee, QuitterAvecOuiPasseParLaCommandeDEnregistrement) {
    Session s;
    s.nomTrans(QStringLiteral("t.csv"));
    // A single yes is enough: it answers the question asked on quitting, and t.csv does not exist
    // yet, so no overwrite question follows.
    s.dialogues.repondreOui();
    s.menu(QStringLiteral("Quitter1"));
    EXPECT_EQ(LireFichier(s.chemin(QStringLiteral("t.csv"))), s.csv());
    const QStringList messages = s.nouveauxMessages();
    ASSERT_GE(messages.size(), 2);
    EXPECT_EQ(messages[0],
              QStringLiteral(" : enregistrement du fichier ") + s.chemin(QStringLiteral("t.csv")));
    // The save comes first in the log, and the program must still ask to end exactly once after
    // it.
    EXPECT_EQ(s.programme->demandesDeFin(), 1);
}

} // namespace
