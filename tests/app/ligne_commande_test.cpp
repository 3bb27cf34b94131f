/*
 * Checks how command-line arguments become an action, a path or an error, first by direct calls,
 * then through real processes. The first two tests feed tables of Cas to VerifierLesCas, which
 * calls LireLigneCommande in the test process. The next two run the built executables through
 * LancerSansAffichage and compare exit code, standard output and standard error, gathered in a
 * Sortie. The last starts the program on Qt's offscreen platform and follows its log, since a
 * program with an open window does not end by itself.
 */
#include "app/ligne_commande.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using Action = LigneCommande::Action;

// Arguments donnés, et ce que la lecture doit en tirer.
struct Cas {
    // Arguments without the program name: an empty list stands for a launch with nothing typed.
    QStringList arguments;
    Action action;
    // Absolute path expected for the file, empty when no file is given or when the action is not
    // Lancer.
    QString chemin;
    // Filled only for Refus, without the prefix and final full stop that the program adds when
    // printing it.
    QString erreur;
};

// Taking the array by reference lets N be deduced and keeps the array from decaying to a pointer,
// so the range-for works. The checks are EXPECT, not ASSERT, so one failing case does not hide
// those after it.
template <std::size_t N> void VerifierLesCas(const Cas (&cas)[N]) {
    for (const Cas& c : cas) {
        // Names the failing case in the report, for example "--|-x.wav". An empty list and a
        // single empty argument both give an empty trace; the expected action tells them apart.
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        const LigneCommande ligne = LireLigneCommande(c.arguments);
        EXPECT_EQ(ligne.action, c.action);
        EXPECT_EQ(ligne.chemin, c.chemin);
        EXPECT_EQ(ligne.erreur, c.erreur);
    }
}

TEST(LigneCommande, ArgumentsLusAvantToutAffichage) {
    // Relative paths are expected to be resolved against the current directory, which is the same
    // here because the reading happens in this process.
    const QString ici = QDir::currentPath();
    // No argument launches the program, but one empty argument is refused. After "--" nothing is
    // an option any more: "--" then "-x.wav" gives the current directory followed by "/-x.wav".
    const Cas cas[] = {
        {{}, Action::Lancer, {}, {}},
        {{QStringLiteral("son.wav")}, Action::Lancer, ici + QStringLiteral("/son.wav"), {}},
        {{QStringLiteral("/tmp/a b/é.wav")}, Action::Lancer, QStringLiteral("/tmp/a b/é.wav"), {}},
        {{QStringLiteral("--"), QStringLiteral("-x.wav")},
         Action::Lancer,
         ici + QStringLiteral("/-x.wav"),
         {}},
        {{QStringLiteral("--aide")}, Action::Aide, {}, {}},
        {{QStringLiteral("son.wav"), QStringLiteral("--help")}, Action::Aide, {}, {}},
        {{QStringLiteral("-h")}, Action::Aide, {}, {}},
        {{QStringLiteral("--version")}, Action::Version, {}, {}},
        {{QStringLiteral("--"), QStringLiteral("--aide")},
         Action::Lancer,
         ici + QStringLiteral("/--aide"),
         {}},
        {{QStringLiteral("--"), QStringLiteral("--version")},
         Action::Lancer,
         ici + QStringLiteral("/--version"),
         {}},
        {{QStringLiteral("--ouvrir")},
         Action::Refus,
         {},
         QStringLiteral("Option inconnue : --ouvrir")},
        {{QStringLiteral("-platform"), QStringLiteral("xcb")},
         Action::Refus,
         {},
         QStringLiteral("Option inconnue : -platform")},
        {{QStringLiteral("a.wav"), QStringLiteral("b.wav")},
         Action::Refus,
         {},
         QStringLiteral("Un seul fichier à la fois (2 donnés)")},
        {{QString()}, Action::Refus, {}, QStringLiteral("Chemin de fichier vide")},
    };
    VerifierLesCas(cas);
}

// Ce que l'analyse des options ne doit pas changer : seules les écritures --aide, --help, -h
// et --version comptent, et le premier argument qui décide l'emporte sur les suivants.
TEST(LigneCommande, EcrituresEtOrdreDesOptions) {
    const QString ici = QDir::currentPath();
    // Builds the expected refusal: inconnue("--h") gives "Option inconnue : --h". QLatin1String
    // reads one byte as one character, so the option must stay within ASCII in this UTF-8 source.
    const auto inconnue = [](const char* option) {
        return QStringLiteral("Option inconnue : %1").arg(QLatin1String(option));
    };
    // An unknown option or an empty path decides at once, but the number of files is judged only
    // at the end: "a.wav", "b.wav", "--version" gives Version, not a refusal. In "-", "--", "-h",
    // the lone dash is a file name and "-h" follows the end of options, hence two files.
    const Cas cas[] = {
        {{QStringLiteral("--h")}, Action::Refus, {}, inconnue("--h")},
        {{QStringLiteral("-hh")}, Action::Refus, {}, inconnue("-hh")},
        {{QStringLiteral("-aide")}, Action::Refus, {}, inconnue("-aide")},
        {{QStringLiteral("-version")}, Action::Refus, {}, inconnue("-version")},
        {{QStringLiteral("--aide=oui")}, Action::Refus, {}, inconnue("--aide=oui")},
        {{QStringLiteral("--version=2")}, Action::Refus, {}, inconnue("--version=2")},
        {{QStringLiteral("-h=x")}, Action::Refus, {}, inconnue("-h=x")},
        {{QStringLiteral("---")}, Action::Refus, {}, inconnue("---")},
        {{QStringLiteral("--AIDE")}, Action::Refus, {}, inconnue("--AIDE")},
        {{QStringLiteral("--version"), QStringLiteral("--aide")}, Action::Version, {}, {}},
        {{QStringLiteral("--aide"), QStringLiteral("--version")}, Action::Aide, {}, {}},
        {{QStringLiteral("--aide"), QStringLiteral("--inconnue")}, Action::Aide, {}, {}},
        {{QStringLiteral("--inconnue"), QStringLiteral("--aide")},
         Action::Refus,
         {},
         inconnue("--inconnue")},
        {{QString(), QStringLiteral("--aide")},
         Action::Refus,
         {},
         QStringLiteral("Chemin de fichier vide")},
        {{QStringLiteral("--aide"), QString()}, Action::Aide, {}, {}},
        {{QStringLiteral("a.wav"), QStringLiteral("b.wav"), QStringLiteral("--version")},
         Action::Version,
         {},
         {}},
        {{QStringLiteral("--"), QString()},
         Action::Refus,
         {},
         QStringLiteral("Chemin de fichier vide")},
        {{QStringLiteral("--"), QStringLiteral("--")},
         Action::Lancer,
         ici + QStringLiteral("/--"),
         {}},
        {{QStringLiteral("-")}, Action::Lancer, ici + QStringLiteral("/-"), {}},
        {{QStringLiteral("-"), QStringLiteral("--"), QStringLiteral("-h")},
         Action::Refus,
         {},
         QStringLiteral("Un seul fichier à la fois (2 donnés)")},
    };
    VerifierLesCas(cas);
}

struct Sortie {
    // Stays -1 for a process that crashed or was killed, so that it cannot be taken for an
    // expected 0, 1 or 2.
    int code = -1;
    QString sortie;
    QString erreurs;
};

// Lance un exécutable sans affichage graphique d'aucune sorte.
Sortie LancerSansAffichage(const QString& programme, const QStringList& arguments) {
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit these from the session running the tests, and could then
    // find a display or a chosen Qt platform.
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        environnement.remove(QString::fromLatin1(variable));
    }
    // LC_ALL overrides LANG and the other LC_ variables, so the accented messages do not depend on
    // the machine's locale.
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    processus.setProcessEnvironment(environnement);
    processus.start(programme, arguments);
    // A child still running after 30 seconds is killed; the second wait lets its end be recorded
    // before the status and outputs are read.
    if (!processus.waitForFinished(30000)) {
        processus.kill();
        processus.waitForFinished();
    }
    // exitCode() has a meaning only after a normal exit.
    return {processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1,
            QString::fromUtf8(processus.readAllStandardOutput()),
            QString::fromUtf8(processus.readAllStandardError())};
}

TEST(LigneCommande, AideVersionEtRefusSansAffichage) {
    const QString sonagrix = QStringLiteral(SONAGRIX_PROGRAMME);
    const Sortie aide = LancerSansAffichage(sonagrix, {QStringLiteral("--aide")});
    EXPECT_EQ(aide.code, 0);
    // The text comes from the same function linked into the test, so rewording the usage needs no
    // change here.
    EXPECT_EQ(aide.sortie, UsageSonagrix());
    EXPECT_EQ(aide.erreurs, QString());

    const Sortie version = LancerSansAffichage(sonagrix, {QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    // Only the first line is fixed; its "\n" also rejects a longer number such as 1.020. The
    // output is added to the failure message because startsWith alone would report just false.
    EXPECT_TRUE(version.sortie.startsWith(QStringLiteral("sonagrix 1.02\n")))
        << version.sortie.toStdString();

    const Sortie lot =
        LancerSansAffichage(QStringLiteral(SONAGRIX_LOT), {QStringLiteral("--version")});
    EXPECT_EQ(lot.code, 0);
    EXPECT_TRUE(lot.sortie.startsWith(QStringLiteral("sonagrix-lot 1.02\n")))
        << lot.sortie.toStdString();

    // A refusal leaves standard output empty, so redirected results never receive the error text.
    const Sortie refus =
        LancerSansAffichage(sonagrix, {QStringLiteral("a.wav"), QStringLiteral("b.wav")});
    EXPECT_EQ(refus.code, SonagrixArgumentsRefuses);
    EXPECT_EQ(refus.sortie, QString());
    EXPECT_EQ(refus.erreurs, QStringLiteral("sonagrix : Un seul fichier à la fois (2 donnés).\n"
                                            "Pour l'usage : sonagrix --aide\n"));

    // Un chemin seul demande la fenêtre : sans affichage, le programme le dit et s'arrête.
    const Sortie sansEcran = LancerSansAffichage(sonagrix, {QStringLiteral("son.wav")});
    EXPECT_EQ(sansEcran.code, 1);
    EXPECT_FALSE(sansEcran.erreurs.isEmpty());
}

// « --version » n'est une option qu'à sa place d'option : après « -- » c'est un nom de
// fichier, après une option à valeur c'est sa valeur (le lot l'y voyait partout).
TEST(LigneCommande, VersionSeulementALaPlaceDUneOption) {
    QTemporaryDir dossier;
    const QString lot = QStringLiteral(SONAGRIX_LOT);
    // Expects a missing-file error, so the current directory must not contain a file named
    // "--version".
    const Sortie apresFin =
        LancerSansAffichage(lot, {QStringLiteral("--"), QStringLiteral("--version")});
    EXPECT_EQ(apresFin.code, 2);
    EXPECT_EQ(apresFin.sortie, QString());
    EXPECT_EQ(apresFin.erreurs,
              QStringLiteral("Fichier introuvable.\n")); // le signal « --version »

    const QString csv = dossier.filePath(QStringLiteral("--version"));
    // Here the value is a full path that merely ends in "--version"; the next run passes the bare
    // word, spelled exactly like the option. The absent input makes both end with code 2.
    const Sortie valeur = LancerSansAffichage(
        lot, {QStringLiteral("--csv"), csv, dossier.filePath(QStringLiteral("absent.wav"))});
    EXPECT_EQ(valeur.code, 2);
    EXPECT_EQ(valeur.sortie, QString());
    const Sortie valeurNue =
        LancerSansAffichage(lot, {QStringLiteral("--csv"), QStringLiteral("--version"),
                                  dossier.filePath(QStringLiteral("absent.wav"))});
    EXPECT_EQ(valeurNue.code, 2);
    EXPECT_EQ(valeurNue.sortie, QString());
    // The child shares the test's current directory, where a CSV of that relative name would have
    // been created.
    EXPECT_FALSE(QFile::exists(QStringLiteral("--version")));

    // sonagrix : un nom de fichier, qui demande la fenêtre, absente ici.
    const Sortie fenetre = LancerSansAffichage(QStringLiteral(SONAGRIX_PROGRAMME),
                                               {QStringLiteral("--"), QStringLiteral("--version")});
    // Same code as for a missing display above; the empty output shows that no version was
    // printed.
    EXPECT_EQ(fenetre.code, 1);
    EXPECT_EQ(fenetre.sortie, QString());
}

// Le vrai programme, lancé avec un chemin relatif : il ouvre le fichier une fois démarré.
TEST(LigneCommande, CheminOuvertAuDemarrageDuVraiProgramme) {
    QTemporaryDir dossier;
    // The space in the new name checks that the path arrives whole as one argument. The copy also
    // keeps the log out of the examples directory.
    ASSERT_TRUE(QFile::copy(QStringLiteral(SONAGRIX_EXEMPLES "/son-pur-1000Hz.wav"),
                            dossier.filePath(QStringLiteral("son pur.wav"))));
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    processus.setProcessEnvironment(environnement);
    // Must be set before start(): the relative argument is resolved from this directory, and the
    // log is looked for there.
    processus.setWorkingDirectory(dossier.path());
    processus.start(QStringLiteral(SONAGRIX_PROGRAMME), {QStringLiteral("son pur.wav")});
    ASSERT_TRUE(processus.waitForStarted());

    QFile journal(dossier.filePath(QStringLiteral("Sonagrix.log")));
    QString texte;
    QElapsedTimer attente;
    attente.start();
    // Rereads the whole log every 50 ms, for at most 60 seconds; until the file can be opened,
    // texte stays empty. Nothing is read after the loop, so the opening line must already be in
    // the log when the awaited text appears. On a timeout the checks below fail and show what was
    // read.
    while (!texte.contains(QStringLiteral("Fin de paramétrage")) && attente.elapsed() < 60000) {
        QThread::msleep(50);
        if (journal.open(QIODevice::ReadOnly)) {
            // The log is decoded as one byte per character, which the accented text awaited by the
            // loop relies on.
            texte = QString::fromLatin1(journal.readAll());
            journal.close();
        }
    }
    processus.kill();
    processus.waitForFinished();
    // The trailing "\r\n" makes the match cover the end of the path, and fixes the log's line
    // ending.
    const QString attendu = QStringLiteral(" : Ouverture du fichier ") +
                            dossier.filePath(QStringLiteral("son pur.wav")) +
                            QStringLiteral("\r\n");
    EXPECT_TRUE(texte.contains(attendu)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Fin de paramétrage de l'environnement")));
    // Les deux lignes du démarrage viennent d'abord.
    EXPECT_LT(texte.indexOf(QStringLiteral("fin d'initialisation des variables")),
              texte.indexOf(attendu));
}

} // namespace
