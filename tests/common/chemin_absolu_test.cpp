#include "common/chemin_absolu.h"
#include "common/erreur_signalee.h"
#include "common/nom_rendu.h"
#include "common/nom_systeme.h"
#include "support/dossier_octets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Se place dans un dossier pour la durée d'un test, puis revient.
class DansLeDossier {
public:
    explicit DansLeDossier(const QByteArray& dossier) : avant_(::getcwd(nullptr, 0)) {
        EXPECT_EQ(::chdir(dossier.constData()), 0);
    }
    ~DansLeDossier() {
        EXPECT_EQ(::chdir(avant_), 0);
        std::free(avant_);
    }
    DansLeDossier(const DansLeDossier&) = delete;
    DansLeDossier& operator=(const DansLeDossier&) = delete;

private:
    char* avant_;
};

void Creer(const QByteArray& chemin) {
    const int fd = ::open(chemin.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << chemin.toStdString();
    ::close(fd);
}

} // namespace

// Un chemin relatif rendu absolu garde les octets du dossier courant et les siens ; pour des
// noms en UTF-8, le résultat est celui de Qt.
TEST(CheminAbsolu, GardeLesOctetsCommeQtLesNomsUtf8) {
    DossierOctets racine;
    const QByteArray courant = racine.chemin() + "/c\xe9";
    ASSERT_EQ(::mkdir(courant.constData(), 0755), 0);
    ASSERT_EQ(::mkdir((racine.chemin() + "/d").constData(), 0755), 0);
    const DansLeDossier ici(courant);
    EXPECT_EQ(OctetsDuNom(DossierCourant()), courant);
    const struct {
        QByteArray chemin;
        QByteArray absolu;
    } cas[] = {
        {"latin\xe9.wav", courant + "/latin\xe9.wav"},
        {"./a/../b\xe9/s.wav", courant + "/b\xe9/s.wav"},
        {"../d/x.wav", racine.chemin() + "/d/x.wav"},
        {"/tmp/o\xe9/../p", "/tmp/p"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        EXPECT_EQ(OctetsDuNom(CheminAbsolu(NomDesOctets(c.chemin))), c.absolu);
    }
    // Liens et « .. » résolus sur le disque ; rien pour un chemin absent.
    ASSERT_EQ(::symlink("../d", "lien\xe9"), 0);
    EXPECT_EQ(OctetsDuNom(CheminReel(NomDesOctets("lien\xe9"))), racine.chemin() + "/d");
    EXPECT_EQ(OctetsDuNom(CheminReel(NomDesOctets("."))), courant);
    EXPECT_EQ(CheminReel(NomDesOctets("absent\xe9")), QString());

    const DansLeDossier utf8(racine.chemin() + "/d");
    for (const QString& chemin : {QStringLiteral("été.wav"), QStringLiteral("a/./../b"),
                                  QStringLiteral("/x/../y"), QString()}) {
        EXPECT_EQ(CheminAbsolu(chemin), QFileInfo(chemin).absoluteFilePath());
    }
    EXPECT_EQ(DossierCourant(), QDir::currentPath());
    EXPECT_EQ(CheminReel(QStringLiteral("..")),
              QFileInfo(QStringLiteral("..")).canonicalFilePath());
}

// Le nom rendu par une boîte de fichiers (U+FFFD à la place des octets) est retrouvé sur le
// disque quand un seul nom du dossier lui répond.
TEST(NomRendu, RetrouveSurLeDisqueOuRefuse) {
    DossierOctets racine;
    const QByteArray r = racine.chemin();
    ASSERT_EQ(::mkdir((r + "/dir \xe9").constData(), 0755), 0);
    Creer(r + "/dir \xe9/latin\xe9"
              "1.wav");
    Creer(r + "/deux\xe8");
    Creer(r + "/deux\xe9");
    Creer(r + "/vrai \xef\xbf\xbd.wav"); // U+FFFD écrit en UTF-8 : un nom ordinaire
    const QString fffd(QChar::ReplacementCharacter);
    const QString base = QString::fromUtf8(r);
    const struct {
        QString rendu;
        QByteArray retrouve; // vide : refusé comme illisible
    } cas[] = {
        {base + "/dir " + fffd + "/latin" + fffd + "1.wav", r + "/dir \xe9/latin\xe9"
                                                                "1.wav"},
        // Un nom neuf tapé dans un dossier retrouvé : gardé tel qu'il est écrit.
        {base + "/dir " + fffd + "/neuf" + fffd + ".csv", r + "/dir \xe9/neuf\xef\xbf\xbd.csv"},
        {base + "/vrai " + fffd + ".wav", r + "/vrai \xef\xbf\xbd.wav"},
        {base + "/sans.wav", r + "/sans.wav"},
        {base + "/deux" + fffd, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.rendu.toStdString());
        try {
            const QString chemin = RetrouverNomRendu(c.rendu);
            EXPECT_FALSE(c.retrouve.isEmpty());
            EXPECT_EQ(OctetsDuNom(chemin), c.retrouve);
        } catch (const ErreurSignalee& e) {
            EXPECT_TRUE(c.retrouve.isEmpty());
            EXPECT_EQ(e.texte(), TexteNomIllisible());
        }
    }
}

// Le dossier du programme : celui que donne Qt pour un chemin en UTF-8 (celui des tests) ; les
// octets d'un nom brut sont gardés par CibleDesLiens, essayée sur de tels noms par
// NomSysteme.LienSuiviSousLesOctetsExacts.
TEST(CheminAbsolu, DossierExecutableCommeQt) {
    EXPECT_EQ(DossierExecutable(), QCoreApplication::applicationDirPath());
}
