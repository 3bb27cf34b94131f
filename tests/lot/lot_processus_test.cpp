// Le vrai exécutable sonagrix-lot là où un processus compte : tué au milieu d'une
// sauvegarde, lancé par un utilisateur ordinaire dans un dossier protégé.
#include "lot/execution_lot.h"
#include "support/environnement_lot.h"
#include "support/fabrique_wave.h"
#include "support/instantane_dossier.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray SignalLong() {
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 22050);
    d.echantillons = SignalTest(200000, 2);
    return OctetsWave(d);
}

} // namespace

// Tué à des instants répartis sur toute la durée d'une exécution qui écrit une image de
// plusieurs mégaoctets : le dossier ne garde jamais que l'ancienne image ou la nouvelle
// entière, et aucun fichier temporaire.
TEST(LotProcessus, ArretBrutalPendantLaSauvegardeDUneGrandeImage) {
    QTemporaryDir dossier;
    const QString wav = dossier.filePath(QStringLiteral("son.wav"));
    const QString bmp = dossier.filePath(QStringLiteral("image.bmp"));
    const QByteArray signal = SignalLong();
    EcrireFichier(wav, signal);
    const QStringList arguments{QStringLiteral("--ecraser"), QStringLiteral("--bmp"), bmp, wav};

    QProcess lot;
    lot.setProcessEnvironment(EnvironnementLot());
    QElapsedTimer chrono;
    chrono.start();
    lot.start(QStringLiteral(SONAGRIX_LOT), arguments);
    ASSERT_TRUE(lot.waitForFinished(60000));
    const qint64 duree = chrono.nsecsElapsed();
    ASSERT_EQ(lot.exitCode(), LotReussi) << lot.readAllStandardError().toStdString();
    const QByteArray nouvelle = LireFichier(bmp);
    ASSERT_GT(nouvelle.size(), 1000000);
    const QByteArray ancienne("ancienne image");

    constexpr int Essais = 40;
    int anciennes = 0;
    int nouvelles = 0;
    int absentes = 0;
    for (int i = 0; i < Essais; ++i) {
        // Une fois sur deux l'image existe déjà et doit être remplacée.
        QFile::remove(bmp);
        if (i % 2 == 0) {
            EcrireFichier(bmp, ancienne);
        }
        lot.start(QStringLiteral(SONAGRIX_LOT), arguments);
        ASSERT_TRUE(lot.waitForStarted(10000));
        std::this_thread::sleep_for(std::chrono::nanoseconds(duree * (i / 2) / (Essais / 2 - 4)));
        ::kill(static_cast<pid_t>(lot.processId()), SIGKILL);
        ASSERT_TRUE(lot.waitForFinished(10000));

        InstantaneDossier contenu = Instantane(dossier.path());
        EXPECT_EQ(contenu.take(QStringLiteral("son.wav")), signal);
        if (contenu.contains(QStringLiteral("image.bmp"))) {
            const QByteArray image = contenu.take(QStringLiteral("image.bmp"));
            EXPECT_TRUE(image == nouvelle || (i % 2 == 0 && image == ancienne))
                << "essai " << i << " : image de " << image.size() << " octets";
            (image == nouvelle ? nouvelles : anciennes) += 1;
        } else {
            EXPECT_NE(i % 2, 0) << "essai " << i << " : l'ancienne image a disparu";
            ++absentes;
        }
        EXPECT_TRUE(contenu.isEmpty())
            << "essai " << i << " : reste " << contenu.firstKey().toStdString();
    }
    // Les instants couvrent l'exécution : certains arrêts précèdent la fin de l'écriture.
    EXPECT_GT(anciennes + absentes, 0);
    RecordProperty("anciennes", anciennes);
    RecordProperty("nouvelles", nouvelles);
    RecordProperty("absentes", absentes);
}

// Un fichier modifiable dans un dossier où l'utilisateur ne peut rien créer est remplacé ;
// un fichier neuf y est refusé. Root passe outre les droits : le lot tourne alors sous
// l'utilisateur nobody.
TEST(LotProcessus, FichierModifiableDansUnDossierProtegeSansRoot) {
    constexpr uid_t Nobody = 65534;
    const bool root = ::geteuid() == 0;
    QTemporaryDir parent;
    ::chmod(QFile::encodeName(parent.path()).constData(), 0755);
    const QString protege = parent.filePath(QStringLiteral("protege"));
    ASSERT_TRUE(QDir().mkdir(protege));
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 22050);
    d.echantillons = SignalTest(600, 2);
    const QString wav = protege + QStringLiteral("/son.wav");
    EcrireFichier(wav, OctetsWave(d));
    const QString csv = protege + QStringLiteral("/son.csv");
    EcrireFichier(csv, "ancien csv");
    ::chmod(QFile::encodeName(csv).constData(), 0640);
    if (root && ::chown(QFile::encodeName(csv).constData(), Nobody, Nobody) != 0) {
        GTEST_SKIP() << "le fichier ne peut être donné à nobody";
    }
    // La référence : le même lot dans un dossier ouvert.
    const QString reference = parent.filePath(QStringLiteral("reference.csv"));
    QProcess lot;
    lot.setProcessEnvironment(EnvironnementLot());
    lot.start(QStringLiteral(SONAGRIX_LOT), {QStringLiteral("--csv"), reference, wav});
    ASSERT_TRUE(lot.waitForFinished(30000));
    ASSERT_EQ(lot.exitCode(), LotReussi);
    ::chmod(QFile::encodeName(protege).constData(), 0555);

    if (root) {
        lot.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
                ::_exit(125);
            }
        });
    }
    const auto lancer = [&](const QString& sortie) {
        lot.start(QStringLiteral(SONAGRIX_LOT),
                  {QStringLiteral("--ecraser"), QStringLiteral("--csv"), sortie, wav});
        return lot.waitForFinished(30000) && lot.exitStatus() == QProcess::NormalExit
                   ? lot.exitCode()
                   : -1;
    };
    const int code = lancer(csv);
    if (code == 125 || lot.error() == QProcess::FailedToStart) {
        ::chmod(QFile::encodeName(protege).constData(), 0755);
        GTEST_SKIP() << "le lot ne peut être lancé sous nobody (" << code << ")";
    }
    EXPECT_EQ(code, LotReussi) << lot.readAllStandardError().toStdString();
    EXPECT_EQ(LireFichier(csv), LireFichier(reference));
    struct stat infos {};
    ::stat(QFile::encodeName(csv).constData(), &infos);
    EXPECT_EQ(infos.st_mode & 07777, 0640u);
    EXPECT_EQ(infos.st_uid, root ? Nobody : ::geteuid());

    const QString neuf = protege + QStringLiteral("/neuf.csv");
    EXPECT_EQ(lancer(neuf), LotEchecEcriture);
    EXPECT_EQ(QString::fromLocal8Bit(lot.readAllStandardError()).trimmed(),
              QStringLiteral("Écriture de %1 impossible : Accès au fichier refusé.").arg(neuf));
    EXPECT_EQ(QDir(protege).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("son.csv"), QStringLiteral("son.wav")}));
    ::chmod(QFile::encodeName(protege).constData(), 0755);
}
