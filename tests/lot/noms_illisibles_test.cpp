// Noms de fichiers qui ne sont pas de l'UTF-8, donnés au vrai exécutable : refusés avec leur
// raison avant toute écriture, sans créer un autre fichier ou dossier sous un nom voisin.
#include "support/environnement_lot.h"
#include "support/fabrique_wave.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(NomsIllisibles, RefusesAvantToutEcriture) {
    QTemporaryDir dossier;
    const QByteArray racine = QFile::encodeName(dossier.path());
    DescriptionWave d = DescriptionWave::Canonique(1, 16, 8000);
    d.echantillons = SignalTest(600, 1);
    const QByteArray octets = OctetsWave(d);
    const QByteArray signal = racine + "/latin\xe9"
                                       "1.wav";
    const int fd = ::open(signal.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, octets.constData(), static_cast<size_t>(octets.size())), octets.size());
    ::close(fd);

    // Les arguments passent par le shell : QProcess ne sait transmettre que des noms UTF-8.
    const struct {
        const char* arguments; // pour sh, avec $R pour le dossier du test
    } cas[] = {
        {"--csv \"$R/s.csv\" \"$R/$(printf 'latin\\351')1.wav\""},
        {"--dossier \"$R/$(printf 'o\\351')\" \"$R/ordinaire.wav\""},
        {"--csv \"$R/$(printf 'sortie\\351').csv\" \"$R/ordinaire.wav\""},
    };
    QFile ordinaire(dossier.filePath(QStringLiteral("ordinaire.wav")));
    ASSERT_TRUE(ordinaire.open(QIODevice::WriteOnly));
    ordinaire.write(octets);
    ordinaire.close();
    const QStringList avant =
        QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments);
        QProcess lot;
        QProcessEnvironment environnement = EnvironnementLot();
        environnement.insert(QStringLiteral("R"), dossier.path());
        lot.setProcessEnvironment(environnement);
        lot.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec \"$0\" ") + QString::fromUtf8(c.arguments),
                   QStringLiteral(SONAGRIX_LOT)});
        ASSERT_TRUE(lot.waitForFinished(30000));
        EXPECT_EQ(lot.exitCode(), 2);
        EXPECT_TRUE(QString::fromUtf8(lot.readAllStandardError())
                        .contains(QStringLiteral("est illisible")));
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
    }
}
