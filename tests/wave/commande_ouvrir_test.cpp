/*
 * Drives the open command through its menu entry in a real program whose dialogs are answered by a
 * scripted double, then checks the analysis state, the displayed fields, the journal and the boxes
 * shown. Each test queues its answers before triggering the menu. Those that check the journal
 * note its length first, so that only the lines added by the command are compared.
 */
#include "mainwindow/barre_etat.h"
#include "mainwindow/groupe_fourier.h"
#include "mainwindow/groupe_signaux.h"
#include "mainwindow/tsonagrix.h"
#include "support/fabrique_wave.h"
#include "support/impression_qt.h"
#include "support/programme_test.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Genre = DialoguesScript::Genre;

const QString Cadre = QString(67, QLatin1Char('='));
const QString PasDeSignal = QStringLiteral("Il n'y a pas de fichier WAVE PCM valide chargé");
const QString Question =
    QStringLiteral("La transformée de Fourier n'est pas enregistrée ! La sauvegarder ?");
// Six lines that close a command which runs to its end, even when the file box is cancelled; a
// read error leaves them out. The texts start with " : " because messagesJournal has removed the
// date and time before it.
const QStringList FinDeCommande = {
    Cadre, QStringLiteral(" : Fin de chargement du signal temporel"),  Cadre,
    Cadre, QStringLiteral(" : Fin de paramétrage de l'environnement"), Cadre};

// Programme de test et dossier de fichiers WAVE fabriqués.
struct Ouverture {
    ProgrammeTest p;
    DossierWave dossier;

    QString fichierMono8(const QString& nom, int trames) {
        DescriptionWave d = DescriptionWave::Canonique(1, 8, 8000);
        d.echantillons = SignalTest(trames, 1, 200);
        return dossier.ecrire(nom, OctetsWave(d));
    }
    // Ouvre le fichier par le menu, la boîte de fichier répondue par la doublure.
    void ouvrir(const QString& chemin) {
        // The answer has to be queued first, since the box is opened while the menu entry is being
        // handled.
        p.dialogues.choisirFichier(chemin);
        p.menu(QStringLiteral("Ouvrir1"));
    }
    QString champ(Champ c) { return p.fenetre().texteChamp(c); }
    // Messages du journal écrits après le démarrage.
    QStringList journalDepuis(qsizetype debut) { return p.messagesJournal().mid(debut); }
};

// Cancelling does not cut the command short: it still warns that there is no signal, writes its
// closing lines and rebuilds the CSV name. With no base name yet, that name is just ".csv".
TEST(CommandeOuvrir, BoiteAnnuleeAuPremierUsage) {
    Ouverture o;
    // Raised beforehand so that the check further down proves the command lowers it.
    o.p.etat().EcrasementAccepte = true;
    const qsizetype debut = o.p.messagesJournal().size();
    o.p.dialogues.annulerFichier();
    o.p.menu(QStringLiteral("Ouvrir1"));

    const EtatAnalyse& e = o.p.etat();
    ASSERT_FALSE(o.p.dialogues.boites.isEmpty());
    const DialoguesScript::Boite& boite = o.p.dialogues.boites.first();
    EXPECT_EQ(boite.genre, Genre::Ouverture);
    EXPECT_EQ(boite.parametres.titre, QStringLiteral("Choisir un fichier... "));
    EXPECT_EQ(boite.parametres.filtres,
              (QStringList{QStringLiteral("Fichier signal (*.wav)"),
                           QStringLiteral("Fichier transformé (*.wvt)")}));
    EXPECT_EQ(boite.parametres.suffixeDefaut, QStringLiteral("typ"));
    EXPECT_EQ(o.p.dialogues.avertissements(), QStringList{PasDeSignal});
    EXPECT_TRUE(o.p.dialogues.questions().isEmpty());
    EXPECT_TRUE(o.p.dialogues.erreurs().isEmpty());
    EXPECT_FALSE(e.SignalValide);
    EXPECT_TRUE(e.TransformeeSauvee);
    EXPECT_FALSE(e.EcrasementAccepte);
    EXPECT_EQ(e.NomCsv, QStringLiteral(".csv"));
    EXPECT_EQ(o.champ(Champ::NomTrans), QStringLiteral(".csv"));
    EXPECT_EQ(o.journalDepuis(debut), FinDeCommande);
}

// The base name stops at the first dot of the file name: voix.essai.wav gives voix and voix.csv,
// not voix.essai.csv.
TEST(CommandeOuvrir, FichierValideJournaliseEtNomme) {
    Ouverture o;
    const QString chemin = o.fichierMono8(QStringLiteral("voix.essai.wav"), 500);
    const qsizetype debut = o.p.messagesJournal().size();
    o.ouvrir(chemin);

    const EtatAnalyse& e = o.p.etat();
    EXPECT_TRUE(e.SignalValide);
    EXPECT_EQ(o.p.dialogues.avertissements(), QStringList{});
    EXPECT_EQ(o.champ(Champ::NomWave), chemin);
    EXPECT_EQ(e.NomBase, o.dossier.chemin(QStringLiteral("voix")));
    EXPECT_EQ(e.NomCsv, o.dossier.chemin(QStringLiteral("voix.csv")));
    EXPECT_EQ(o.champ(Champ::NomTrans), e.NomCsv);
    EXPECT_EQ(o.journalDepuis(debut),
              QStringList{QStringLiteral(" : Ouverture du fichier ") + chemin} + FinDeCommande);
    EXPECT_EQ(o.p.fenetre().barreEtat().textePanneau(1), QStringLiteral("Tracé temporel terminé."));
}

// The exponent is the largest power of two that fits, capped at 12, and the warning appears only
// when the cap really shortens the analysis. 8191 frames give 12 without a warning, while 8192
// would allow 13 and so trigger it.
TEST(CommandeOuvrir, ValeursParDefautDeLAnalyseEtPasDePage) {
    struct Cas {
        int trames;
        int expo;
        bool avertissement;
        int pas;
    };
    const Cas table[] = {
        {1, 0, false, 1},       {5, 2, false, 1},          {100, 6, false, 10},
        {3000, 11, false, 300}, {4096, 12, false, 409},    {8191, 12, false, 819},
        {8192, 12, true, 819},  {300000, 12, true, 30000}, {400000, 12, true, 32767},
    };
    // One program serves the whole table, so each case after the first also checks that nothing
    // remains from the previous signal.
    Ouverture o;
    for (const Cas& c : table) {
        SCOPED_TRACE(c.trames);
        // Forgets the boxes of the previous case; otherwise its warning would be counted in this
        // one.
        o.p.dialogues.oublier();
        o.ouvrir(o.fichierMono8(QStringLiteral("signal-%1.wav").arg(c.trames), c.trames));
        const EtatAnalyse& e = o.p.etat();
        const int longueur = 1 << c.expo;
        EXPECT_TRUE(e.SignalValide);
        EXPECT_EQ(e.NbPoints, c.trames);
        EXPECT_EQ(e.DebutAna, 1);
        EXPECT_EQ(e.ExpoAna, c.expo);
        EXPECT_EQ(e.ExpoMax, c.expo);
        EXPECT_EQ(e.LongAna, longueur);
        EXPECT_EQ(e.FinAna, longueur);
        // Integer division places the index just below the middle: 4096 points give 2047, and a
        // single point gives 0.
        EXPECT_EQ(e.IndiceZero, (longueur - 1) / 2);
        EXPECT_EQ(o.champ(Champ::Ana1), QStringLiteral("1"));
        EXPECT_EQ(o.champ(Champ::Expo), QString::number(c.expo));
        EXPECT_EQ(o.champ(Champ::AnaLong), QString::number(longueur));
        EXPECT_EQ(o.champ(Champ::AnaFin), QString::number(longueur));
        const QStringList attendus =
            c.avertissement
                ? QStringList{QStringLiteral(
                      "La longueur d'analyse est limitée à 4096 points. Cliquez sur OK.")}
                : QStringList{};
        EXPECT_EQ(o.p.dialogues.avertissements(), attendus);
        // Both scroll bars must receive the same step, a tenth of the frame count held between 1
        // and 32767: 5 frames give 1, and 400000 give 32767 instead of 40000.
        EXPECT_EQ(o.p.fenetre().signaux().ScrollBar1->pageStep(), c.pas);
        EXPECT_EQ(o.p.fenetre().fourier().ScrollBar2->pageStep(), c.pas);
    }
}

// The second signal has 3000 frames, so the old interval starting at 5000 would lie wholly outside
// it. The command has to return to point 1 with 2048 points, the largest power of two that fits,
// and the zero index becomes 2047 / 2 = 1023.
TEST(CommandeOuvrir, SecondFichierApresUnPremierAnalyseAuPoint5000) {
    Ouverture o;
    o.ouvrir(o.fichierMono8(QStringLiteral("long.wav"), 10000));
    // Intervalle choisi sur le premier signal : 4096 points depuis le point 5000.
    EtatAnalyse& e = o.p.etat();
    e.DebutAna = 5000;
    e.FinAna = 9095;
    TSonagrix& f = o.p.fenetre();
    // The displayed texts are altered along with the state, so that a field left stale by the
    // second opening is caught as well.
    f.definirTexteChamp(Champ::Ana1, QStringLiteral("5000"));
    f.definirTexteChamp(Champ::AnaFin, QStringLiteral("9095"));

    o.ouvrir(o.fichierMono8(QStringLiteral("court.wav"), 3000));
    EXPECT_EQ(o.champ(Champ::Ana1), QStringLiteral("1"));
    EXPECT_EQ(o.champ(Champ::Expo), QStringLiteral("11"));
    EXPECT_EQ(o.champ(Champ::AnaLong), QStringLiteral("2048"));
    EXPECT_EQ(o.champ(Champ::AnaFin), QStringLiteral("2048"));
    EXPECT_EQ(e.DebutAna, 1);
    EXPECT_EQ(e.FinAna, 2048);
    EXPECT_EQ(e.IndiceZero, 1023);
}

// Each answer gets a fresh program, because the journal and the state left by one would distort
// the other.
TEST(CommandeOuvrir, TransformeeNonEnregistreeOuiPuisNon) {
    for (const bool oui : {true, false}) {
        SCOPED_TRACE(oui);
        Ouverture o;
        EtatAnalyse& e = o.p.etat();
        // This flag set to false is what makes the command ask its question.
        e.TransformeeSauvee = false;
        const QString csv = o.p.dossier() + QStringLiteral("/voix.csv");
        e.NomCsv = csv;
        o.p.fenetre().definirTexteChamp(Champ::NomTrans, csv);
        oui ? o.p.dialogues.repondreOui() : o.p.dialogues.repondreNon();
        o.p.dialogues.annulerFichier();
        const qsizetype debut = o.p.messagesJournal().size();
        o.p.menu(QStringLiteral("Ouvrir1"));

        EXPECT_EQ(o.p.dialogues.questions(), QStringList{Question});
        // La question vient avant la boîte de fichier.
        ASSERT_GE(o.p.dialogues.boites.size(), 2);
        // Index 1, as the question takes index 0.
        EXPECT_EQ(o.p.dialogues.boites[1].genre, Genre::Ouverture);
        const QString decision =
            oui ? QStringLiteral(" : décision d'enregistrer ") + csv +
                      QStringLiteral(" avant d'ouvrir un nouveau fichier")
                : QStringLiteral(
                      " : décision d'ouvrir un nouveau fichier sans enregistrer la transformée");
        // Les lignes de l'enregistrement lui-même, s'il y en a, précèdent la décision.
        const QStringList lignes = o.journalDepuis(debut);
        // Seven is the decision line plus the six closing lines. They are compared from the end
        // because saving may write lines of its own before them.
        ASSERT_GE(lignes.size(), 7);
        EXPECT_EQ(lignes.mid(lignes.size() - 7), QStringList{decision} + FinDeCommande);
        // A refusal saves nothing, so no extra line is accepted in that case.
        if (!oui) {
            EXPECT_EQ(lignes.size(), 7);
        }
        // The flag is raised after a refusal too: the unsaved transform has been given up.
        EXPECT_TRUE(e.TransformeeSauvee);
        EXPECT_FALSE(e.SignalValide);
    }
}

// The CSV name is rebuilt from the base name of the last opened file, even though the new file box
// is cancelled. The signal that was valid until then is no longer usable.
TEST(CommandeOuvrir, NouvelleOuvertureRameneLeNomCsvAuNomDeBase) {
    Ouverture o;
    o.ouvrir(o.fichierMono8(QStringLiteral("voix.wav"), 400));
    EtatAnalyse& e = o.p.etat();
    e.NomCsv = QStringLiteral("/ailleurs/autre.csv"); // comme après « enregistrer sous »
    e.EcrasementAccepte = true;
    o.p.dialogues.annulerFichier();
    o.p.menu(QStringLiteral("Ouvrir1"));
    EXPECT_EQ(e.NomCsv, o.dossier.chemin(QStringLiteral("voix.csv")));
    EXPECT_EQ(o.champ(Champ::NomTrans), e.NomCsv);
    EXPECT_FALSE(e.EcrasementAccepte);
    EXPECT_FALSE(e.SignalValide);
}

// An unknown format is not a read error: the command goes on to its end, so the warning about the
// code is followed by the one about the missing signal, and the CSV name already follows the new
// file.
TEST(CommandeOuvrir, FichierInutilisableAvertitDeuxFois) {
    Ouverture o;
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.codeFormat = 65534;
    d.echantillons = SignalTest(50, 1);
    o.ouvrir(o.dossier.ecrire(QStringLiteral("inconnu.wav"), OctetsWave(d)));
    EXPECT_EQ(o.p.dialogues.avertissements(),
              (QStringList{QStringLiteral("Ce fichier WAVE est codé dans un format que ce "
                                          "programme ne connaît pas (code de format 65534). Il "
                                          "lit le PCM entier et le flottant IEEE. Pour le "
                                          "convertir en PCM 16 bits : sox entree.wav -b 16 "
                                          "sortie.wav"),
                           PasDeSignal}));
    EXPECT_FALSE(o.p.etat().SignalValide);
    EXPECT_EQ(o.p.etat().NomCsv, o.dossier.chemin(QStringLiteral("inconnu.csv")));
}

// A read error, unlike a cancelled box or an unknown format, stops the command on the spot. The
// two cases fail at different depths: one while reading samples, the other before any header is
// read.
TEST(CommandeOuvrir, ErreurDeLectureTermineLaCommande) {
    struct Cas {
        const char* nom;
        bool cree;
        const char* erreur;
    };
    for (const Cas& c : {Cas{"coupe.wav", true, "Lecture au-delà de la fin de fichier."},
                         Cas{"absent.wav", false, "Fichier introuvable."}}) {
        SCOPED_TRACE(c.nom);
        Ouverture o;
        o.ouvrir(o.fichierMono8(QStringLiteral("avant.wav"), 1000));
        EtatAnalyse& e = o.p.etat();
        const QString nomCsv = e.NomCsv;
        DescriptionWave d = DescriptionWave::Canonique(2, 16, 8000);
        d.echantillons = SignalTest(100, 2);
        // 44 header bytes, 50 whole frames of 4 bytes and 2 more bytes make 246, so frame 51 has
        // its left sample but not its right one.
        d.tronquerA = 44 + 4 * 50 + 2; // coupé dans la trame 51
        const QString chemin = o.dossier.chemin(QString::fromUtf8(c.nom));
        if (c.cree) {
            o.dossier.ecrire(QString::fromUtf8(c.nom), OctetsWave(d));
        }
        // Drops the boxes of the first, successful opening before the failing one is observed.
        o.p.dialogues.oublier();
        const qsizetype debut = o.p.messagesJournal().size();
        o.ouvrir(chemin);

        EXPECT_EQ(o.p.dialogues.erreurs(), QStringList{QString::fromUtf8(c.erreur)});
        EXPECT_TRUE(o.p.dialogues.avertissements().isEmpty()); // pas de tracé demandé
        // Only the opening line is present, since the command never reaches its closing lines.
        EXPECT_EQ(o.journalDepuis(debut),
                  QStringList{QStringLiteral(" : Ouverture du fichier ") + chemin});
        // The names used for saving still belong to the previous file, while the displayed path is
        // already that of the file that failed.
        EXPECT_EQ(e.NomCsv, nomCsv);
        EXPECT_EQ(e.NomBase, o.dossier.chemin(QStringLiteral("avant")));
        EXPECT_EQ(o.champ(Champ::NomWave), chemin);
        // Les faits restent ceux de la lecture interrompue, mais un signal à moitié lu,
        // mêlé au précédent, n'est jamais pris pour utilisable.
        EXPECT_FALSE(e.SignalValide);
        // The header of the cut file was read before the failure, so its 100 frames and 2 channels
        // are in place. The absent file changed nothing, and the 1000 frames of the first signal
        // remain.
        if (c.cree) {
            EXPECT_EQ(e.NbPoints, 100);
            EXPECT_EQ(e.NbVoies, 2);
        } else {
            EXPECT_EQ(e.NbPoints, 1000);
        }
        o.p.dialogues.oublier();
        // Clicking the analysis button shows the effect of the lowered flag: it answers with the
        // missing signal warning alone.
        o.p.fenetre().findChild<QPushButton*>(QStringLiteral("LanceTFR"))->click();
        EXPECT_EQ(o.p.dialogues.avertissements(), QStringList{PasDeSignal});
    }
}

} // namespace
