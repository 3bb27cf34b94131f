// « - » comme sortie : les octets du fichier sur la sortie standard, et rien d'autre, pour un
// tube ; une sortie standard pleine est un échec d'écriture.
#include "support/environnement_lot.h"
#include "support/fabrique_wave.h"
#include "support/fichiers_test.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Sortie {
    int code;
    QByteArray sortie;
};

Sortie Lancer(const QStringList& arguments, const QString& fichierSortie = {}) {
    QProcess lot;
    lot.setProcessEnvironment(EnvironnementLot());
    if (!fichierSortie.isEmpty()) {
        lot.setStandardOutputFile(fichierSortie);
    }
    lot.start(QStringLiteral(SONAGRIX_LOT), arguments);
    lot.waitForFinished(30000);
    return {lot.exitCode(), lot.readAllStandardOutput()};
}

} // namespace

TEST(SortieStandard, MemesOctetsQueLeFichierEtRienDAutre) {
    QTemporaryDir dossier;
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 8000);
    d.echantillons = SignalTest(3000, 2);
    const QString wav = dossier.filePath(QStringLiteral("son.wav"));
    EcrireFichier(wav, OctetsWave(d));
    const QString csv = dossier.filePath(QStringLiteral("son.csv"));
    const QString bmp = dossier.filePath(QStringLiteral("son.bmp"));
    ASSERT_EQ(Lancer({QStringLiteral("--csv"), csv, QStringLiteral("--bmp"), bmp, wav}).code, 0);

    const Sortie versCsv = Lancer({QStringLiteral("--csv"), QStringLiteral("-"), wav});
    EXPECT_EQ(versCsv.code, 0);
    EXPECT_EQ(versCsv.sortie, LireFichier(csv));
    const Sortie versBmp =
        Lancer({QStringLiteral("--csv"), dossier.filePath(QStringLiteral("b.csv")),
                QStringLiteral("--bmp"), QStringLiteral("-"), wav});
    EXPECT_EQ(versBmp.code, 0);
    EXPECT_EQ(versBmp.sortie, LireFichier(bmp));
    // Deux sorties sur la même sortie standard : refusé avant toute écriture.
    const Sortie deux = Lancer({QStringLiteral("--csv"), QStringLiteral("-"),
                                QStringLiteral("--bmp"), QStringLiteral("-"), wav});
    EXPECT_EQ(deux.code, 2);
    EXPECT_TRUE(deux.sortie.isEmpty());
    // Sortie standard pleine : échec d'écriture, code 1.
    EXPECT_EQ(
        Lancer({QStringLiteral("--csv"), QStringLiteral("-"), wav}, QStringLiteral("/dev/full"))
            .code,
        1);
}
