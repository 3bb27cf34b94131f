/*
 * Exercises LecteurOctets on real files in temporary folders: reading in order, end of file,
 * refused openings, closing, and direct access. Expected bytes come from a formula, so that a
 * wrong position shows up as a wrong value. Failures are compared by their text through
 * TexteErreur, and leaks by counting descriptors before and after. Some checks need Linux, for
 * /proc/self/fd and /dev/zero.
 */
#include "wave/lecteur_octets.h"

#include "common/erreur_signalee.h"
#include "support/fabrique_wave.h"
#include "support/garde_tube.h"
#include "support/prise_unix.h"
#include "support/sous_nobody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Listing the folder opens a descriptor of its own, so only the difference between two counts has
// a meaning.
int DescripteursOuverts() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                .size());
}

// Returns a null string when the action succeeds; an exception of another type is not caught and
// fails the test.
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
        // i / 256 shifts each block of 256: byte 0 holds 0 but byte 256 holds 1, so neighbouring
        // blocks differ.
        octets.append(static_cast<char>((i * 7 + i / 256) & 0xFF));
    }
    DossierWave dossier;
    LecteurOctets lecteur(dossier.ecrire(QStringLiteral("octets.bin"), octets));
    for (int i = 0; i < octets.size(); ++i) {
        ASSERT_FALSE(lecteur.finFichier()) << i;
        ASSERT_EQ(lecteur.lireOctet(), static_cast<uint8_t>(octets[i])) << i;
    }
    EXPECT_TRUE(lecteur.finFichier());
    // Asked twice because the question must not change the answer.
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
    // Skipping past the end is an error in itself, even with no byte read afterwards.
    EXPECT_EQ(TexteErreur([&] { lecteur.sauter(1); }),
              QStringLiteral("Lecture au-delà de la fin de fichier"));
}

TEST(LecteurOctets, EchecsDOuvertureEnFrancais) {
    DossierWave dossier;
    EXPECT_EQ(TexteErreur([&] { LecteurOctets l(dossier.chemin(QStringLiteral("absent.wav"))); }),
              QStringLiteral("Fichier introuvable"));
    if (EstRoot()) {
        RelancerSousNobody(); // root lit tout fichier : le refus ne peut être provoqué
        return;
    }
    const QString interdit = dossier.ecrire(QStringLiteral("interdit.wav"), QByteArray("RIFF"));
    // Removes every permission bit, the owner's included, so that the opening fails for the user
    // who made the file.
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
    // The link leads to a device: its target decides the refusal, while the message gives the
    // link's own name.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), peripherique));
    const QString sousDossier = dossier.chemin(QStringLiteral("dossier.wav"));
    ASSERT_TRUE(QDir().mkdir(sousDossier));
    for (const QString& chemin : {tube, prise, peripherique, sousDossier}) {
        const GardeTube garde(tube);
        EXPECT_EQ(TexteErreur([&] {
                      LecteurOctets lecteur(chemin);
                      // The read is part of the action so that the test also ends, and fails, if
                      // the opening were accepted.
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
        // The inner block destroys the reader before the next count, which must come back to its
        // first value.
        LecteurOctets lecteur(chemin);
        EXPECT_EQ(DescripteursOuverts(), avant + 1);
        lecteur.sauter(2);
    }
    EXPECT_EQ(DescripteursOuverts(), avant);
    EXPECT_FALSE(TexteErreur([&] {
                     LecteurOctets lecteur(chemin);
                     // Skipping 3 of 2 bytes throws, so here the file must be closed while the
                     // exception unwinds the stack.
                     lecteur.sauter(3);
                 }).isEmpty());
    EXPECT_EQ(DescripteursOuverts(), avant);
}

// L'accès direct ne déplace pas la lecture en ordre ; allerA la déplace, dans le tampon ou
// au-delà, en avant ou en arrière.
TEST(LecteurOctets, AccesDirectEtDeplacement) {
    QByteArray octets;
    for (int i = 0; i < 3 * 65536; ++i) {
        octets.append(static_cast<char>((i * 13 + i / 251) & 0xFF));
    }
    const auto octet = [&](int64_t i) {
        return static_cast<uint8_t>(octets.at(static_cast<qsizetype>(i)));
    };
    DossierWave dossier;
    LecteurOctets lecteur(dossier.ecrire(QStringLiteral("octets.bin"), octets));
    EXPECT_EQ(lecteur.position(), 0);
    lecteur.sauter(10);
    uint8_t lus[8];
    // 70000 lies beyond the first 65536 bytes and 4 goes back, so direct reads are tried on both
    // sides of a buffer limit.
    for (const int64_t p : {int64_t{0}, int64_t{5000}, int64_t{70000}, int64_t{4}}) {
        ASSERT_TRUE(lecteur.lireA(p, lus, sizeof lus)) << p;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(lus[i], octet(p + i)) << p + i;
        }
    }
    EXPECT_TRUE(lecteur.lireA(octets.size() - 8, lus, 8));
    // Eight bytes from size - 7 would need one byte past the end: lireA answers false, where
    // lireOctet would throw.
    EXPECT_FALSE(lecteur.lireA(octets.size() - 7, lus, 8));
    EXPECT_FALSE(lecteur.lireA(-1, lus, 1));
    EXPECT_EQ(lecteur.position(), 10);
    EXPECT_EQ(lecteur.lireOctet(), octet(10));

    // In turn: forward within the buffer, into the next one, two bytes further, back to the start,
    // into the third, then the last byte.
    for (const int64_t p : {int64_t{20}, int64_t{65536 + 7}, int64_t{65536 + 9}, int64_t{3},
                            int64_t{2 * 65536 + 1}, static_cast<int64_t>(octets.size() - 1)}) {
        lecteur.allerA(p);
        EXPECT_EQ(lecteur.position(), p);
        EXPECT_EQ(lecteur.lireOctet(), octet(p)) << p;
        EXPECT_EQ(lecteur.position(), p + 1);
    }
    EXPECT_TRUE(lecteur.finFichier());
}

} // namespace
