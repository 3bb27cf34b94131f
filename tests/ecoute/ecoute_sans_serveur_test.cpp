/*
 * Checks that listening fails politely when the sound server is absent or silent. The parent tests
 * start this executable again with a scenario name and a server address in its environment, then
 * judge the exit code and printed output. The child test opens a signal, asks to listen, and
 * verifies that one warning appears while the interface keeps running. Run directly, without the
 * scenario variable, the child test skips itself.
 */
#include "app/programme.h"
#include "ecoute/ecoute.h"
#include "ecoute/textes_ecoute.h"
#include "mainwindow/tsonagrix.h"
#include "support/fabrique_wave.h"
#include "support/programme_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Qt ne joint le serveur son qu'une fois par processus : chaque cas sans serveur est joué
// dans un processus neuf, ce même exécutable relancé sur le scénario EcouteSansServeurEnfant.

namespace {

constexpr const char* VariableScenario = "SONAGRIX_ECOUTE_SCENARIO";

struct IssueEnfant {
    int code = -1;
    bool fini = false;
    QString sortie;
};

// Runs the child to its end or to the time limit and returns what it printed. When fini is false
// the child was killed, so its exit code says nothing about the scenario.
IssueEnfant LancerScenario(const QString& scenario, const QString& serveur) {
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(VariableScenario), scenario);
    env.insert(QStringLiteral("PULSE_SERVER"), serveur);
    enfant.setProcessEnvironment(env);
    // Failure messages written to either channel end up in the one text that the parent prints.
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    // The filter matches the child suite but not EcouteSansServeur itself, so a child never starts
    // children of its own.
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=EcouteSansServeurEnfant.*")});
    IssueEnfant issue;
    // Bien moins que les 30 s qu'attend la bibliothèque du serveur son avant d'abandonner.
    issue.fini = enfant.waitForFinished(15000);
    if (!issue.fini) {
        // The second wait lets the killed process end before its code and output are read.
        enfant.kill();
        enfant.waitForFinished();
    }
    issue.code = enfant.exitCode();
    issue.sortie = QString::fromLocal8Bit(enfant.readAll());
    return issue;
}

// Prise qui écoute sans jamais répondre : un serveur son bloqué.
int PriseMuette(const QString& chemin) {
    const QByteArray nom = chemin.toLocal8Bit();
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
    // Nothing here calls accept: the kernel completes connections into the listen queue, so a
    // client connects and then waits for a reply that does not come.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(fd, 8) != 0) {
        return -1;
    }
    return fd;
}

} // namespace

TEST(EcouteSansServeur, AucuneSortieDitEnFrancaisEtRienNeChange) {
    QTemporaryDir dossier;
    // The socket path lies in a new directory where nothing creates it, so the connection cannot
    // succeed.
    const IssueEnfant issue =
        LancerScenario(QStringLiteral("absent"),
                       QStringLiteral("unix:") + dossier.path() + QStringLiteral("/aucun-serveur"));
    EXPECT_TRUE(issue.fini);
    EXPECT_EQ(issue.code, 0) << issue.sortie.toStdString();
    // A skipped child also exits with 0, so the code alone proves little; this line shows that the
    // scenario really ran and passed.
    EXPECT_TRUE(issue.sortie.contains(QStringLiteral("[  PASSED  ] 1 test")))
        << issue.sortie.toStdString();
}

TEST(EcouteSansServeur, ServeurMuetAbandonneSansBloquerNiRetenirLaSortie) {
    QTemporaryDir dossier;
    const QString prise = dossier.path() + QStringLiteral("/muet");
    // The descriptor stays open until the child has finished, otherwise connections would be
    // refused instead of left unanswered.
    const int fd = PriseMuette(prise);
    ASSERT_GE(fd, 0);
    const IssueEnfant issue =
        LancerScenario(QStringLiteral("muet"), QStringLiteral("unix:") + prise);
    ::close(fd);
    EXPECT_TRUE(issue.fini) << "le programme attend le serveur son";
    EXPECT_EQ(issue.code, 0) << issue.sortie.toStdString();
    EXPECT_TRUE(issue.sortie.contains(QStringLiteral("[  PASSED  ] 1 test")))
        << issue.sortie.toStdString();
}

namespace {

QStringList TextesDesChamps(const TSonagrix& f) {
    QStringList textes;
    // Walks the enumeration by integer value, so fields placed between these two bounds are
    // covered as well.
    for (int c = static_cast<int>(Champ::NomWave); c <= static_cast<int>(Champ::DernFreq); ++c) {
        textes << f.texteChamp(static_cast<Champ>(c));
    }
    return textes;
}

} // namespace

TEST(EcouteSansServeurEnfant, Scenario) {
    const QString scenario = qEnvironmentVariable(VariableScenario);
    if (scenario.isEmpty()) {
        GTEST_SKIP() << "joué par EcouteSansServeur dans un processus enfant";
    }
    ProgrammeTest p;
    DossierWave dossier;
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(2000, 1);
    p.fenetre().ouvrirChemin(dossier.ecrire(QStringLiteral("court.wav"), OctetsWave(d)));
    ASSERT_TRUE(p.etat().SignalValide);
    Ecoute& ecoute = p.programme->ecoute();
    // Set before the command and far below the 5 seconds allowed for the warning, which keeps the
    // silent case short.
    ecoute.delai = std::chrono::milliseconds(300);
    // Fields and view position are recorded after opening the file, so that only listening could
    // explain a difference later.
    const QStringList champs = TextesDesChamps(p.fenetre());
    const int32_t debutVue = p.etat().DebutVue;
    // La boucle d'événements tourne pendant toute l'attente.
    int tours = 0;
    // The timer can tick only while the event loop runs; a blocking wait for the server would
    // leave the counter at 0.
    QTimer battement;
    QObject::connect(&battement, &QTimer::timeout, [&] { ++tours; });
    battement.start(10);

    p.menu(QStringLiteral("EcouterIntervalle"));
    // La commande rend la main sans attendre le serveur : rien n'est encore dit.
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
    EXPECT_TRUE(ecoute.enCours());
    const QString attendu = scenario == QLatin1String("muet")
                                ? TexteServeurMuet()
                                : QStringLiteral("Aucune sortie son n'est disponible.");
    // Processes events until the whole list matches, so a second warning arriving with the first
    // would fail the comparison.
    QTRY_COMPARE_WITH_TIMEOUT(p.dialogues.avertissements(), QStringList{attendu}, 5000);
    EXPECT_GT(tours, 0);
    EXPECT_FALSE(ecoute.enCours());
    EXPECT_FALSE(p.fenetre().findChild<QAction*>(QStringLiteral("ArreterEcoute"))->isEnabled());
    EXPECT_EQ(TextesDesChamps(p.fenetre()), champs);
    EXPECT_EQ(p.etat().DebutVue, debutVue);
    EXPECT_EQ(p.messagesJournal().constLast(),
              QStringLiteral(" : écoute de l'intervalle impossible : ") + attendu);

    if (scenario == QLatin1String("muet")) {
        // Chaque écoute redemande, et le serveur se tait encore.
        p.menu(QStringLiteral("EcouterSignal"));
        // The first warning is still in the list, so the second attempt must bring it to two.
        QTRY_COMPARE_WITH_TIMEOUT(p.dialogues.avertissements(), (QStringList{attendu, attendu}),
                                  5000);
        EXPECT_FALSE(ecoute.enCours());
        EXPECT_EQ(p.messagesJournal().constLast(),
                  QStringLiteral(" : écoute du signal impossible : ") + attendu);
    }
}
