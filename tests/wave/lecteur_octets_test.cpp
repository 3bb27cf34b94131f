#include "wave/lecteur_octets.h"

#include "common/erreur_signalee.h"
#include "support/fabrique_wave.h"
#include "support/garde_tube.h"
#include "support/prise_unix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int DescripteursOuverts() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                .size());
}

QString TexteErreur(const std::function<void()>& action) {
    try {
        action();
    } catch (const ErreurSignalee& e) {
        return e.texte();
    }
    return {};
}

TEST(LecteurOctets, RendLesOctetsDansLOrdreAuTraversDesRechargements) {
    // Plus de deux tampons, pour franchir les limites du tampon.
    QByteArray octets;
    for (int i = 0; i < 2 * 65536 + 300; ++i) {
        octets.append(static_cast<char>((i * 7 + i / 256) & 0xFF));
    }
    DossierWave dossier;
    LecteurOctets lecteur(dossier.ecrire(QStringLiteral("octets.bin"), octets));
    for (int i = 0; i < octets.size(); ++i) {
        ASSERT_FALSE(lecteur.finFichier()) << i;
        ASSERT_EQ(lecteur.lireOctet(), static_cast<uint8_t>(octets[i])) << i;
    }
    EXPECT_TRUE(lecteur.finFichier());
    EXPECT_TRUE(lecteur.finFichier());
}

TEST(LecteurOctets, FinDeFichierPuisLectureAuDela) {
    DossierWave dossier;
    LecteurOctets lecteur(dossier.ecrire(QStringLiteral("trois.bin"), QByteArray("abc")));
    lecteur.sauter(2);
    EXPECT_FALSE(lecteur.finFichier());
    EXPECT_EQ(lecteur.lireOctet(), 'c');
    EXPECT_TRUE(lecteur.finFichier());
    EXPECT_EQ(TexteErreur([&] { lecteur.lireOctet(); }),
              QStringLiteral("Lecture au-delà de la fin de fichier"));
}

TEST(LecteurOctets, FichierVideEstAussitotEnFin) {
    DossierWave dossier;
    LecteurOctets lecteur(dossier.ecrire(QStringLiteral("vide.bin"), QByteArray()));
    EXPECT_TRUE(lecteur.finFichier());
    EXPECT_EQ(TexteErreur([&] { lecteur.sauter(1); }),
              QStringLiteral("Lecture au-delà de la fin de fichier"));
}

TEST(LecteurOctets, EchecsDOuvertureEnFrancais) {
    DossierWave dossier;
    EXPECT_EQ(TexteErreur([&] { LecteurOctets l(dossier.chemin(QStringLiteral("absent.wav"))); }),
              QStringLiteral("Fichier introuvable"));
    if (geteuid() == 0) {
        GTEST_SKIP() << "root lit tout fichier : le refus d'accès ne peut être provoqué";
    }
    const QString interdit = dossier.ecrire(QStringLiteral("interdit.wav"), QByteArray("RIFF"));
    QFile::setPermissions(interdit, QFileDevice::Permissions());
    EXPECT_EQ(TexteErreur([&] { LecteurOctets l(interdit); }),
              QStringLiteral("Accès au fichier refusé"));
}

// Seul un fichier ordinaire est lu ; un tube sans écrivain ne fait pas attendre.
TEST(LecteurOctets, FichiersNonOrdinairesRefusesSansAttendre) {
    DossierWave dossier;
    const QString tube = dossier.chemin(QStringLiteral("tube.wav"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0644), 0);
    const QString prise = dossier.chemin(QStringLiteral("prise.wav"));
    ASSERT_TRUE(CreerPrise(prise));
    const QString peripherique = dossier.chemin(QStringLiteral("zero.wav"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), peripherique));
    const QString sousDossier = dossier.chemin(QStringLiteral("dossier.wav"));
    ASSERT_TRUE(QDir().mkdir(sousDossier));
    for (const QString& chemin : {tube, prise, peripherique, sousDossier}) {
        const GardeTube garde(tube);
        EXPECT_EQ(TexteErreur([&] {
                      LecteurOctets lecteur(chemin);
                      lecteur.lireOctet();
                  }),
                  QFileInfo(chemin).fileName() + QStringLiteral(" n'est pas un fichier ordinaire"));
        EXPECT_FALSE(garde.aDebloque()) << chemin.toStdString();
    }
}

TEST(LecteurOctets, FichierFermeApresUsageEtApresErreur) {
    DossierWave dossier;
    const QString chemin = dossier.ecrire(QStringLiteral("deux.bin"), QByteArray("xy"));
    const int avant = DescripteursOuverts();
    {
        LecteurOctets lecteur(chemin);
        EXPECT_EQ(DescripteursOuverts(), avant + 1);
        lecteur.sauter(2);
    }
    EXPECT_EQ(DescripteursOuverts(), avant);
    EXPECT_FALSE(TexteErreur([&] {
                     LecteurOctets lecteur(chemin);
                     lecteur.sauter(3);
                 }).isEmpty());
    EXPECT_EQ(DescripteursOuverts(), avant);
}

} // namespace
