#include "common/fichier_en_attente.h"
#include "support/fichiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Descripteurs ouverts par ce processus : un descripteur perdu s'y voit.
qsizetype DescripteursOuverts() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
        .size();
}

struct Dossier {
    int fd;
    ~Dossier() { ::close(fd); }
};

} // namespace

// Le remplacement qui garde le fichier remplacé : le descripteur rendu tient l'ancien fichier
// (déjà sans nom), pas le nouveau ; rien quand le nom était libre ; rien et aucun descripteur
// perdu quand le remplacement échoue (un dossier à ce nom).
TEST(FichierEnAttente, RemplacerTientLeFichierRemplace) {
    struct Cas {
        const char* nom;
        bool fichierAvant;
        bool dossierAvant;
        int attendu; // 0 ou le numéro d'erreur
        bool tenu;
    };
    const Cas cas[] = {
        {"nom pris par un fichier", true, false, 0, true},
        {"nom libre", false, false, 0, false},
        {"nom pris par un dossier", false, true, EISDIR, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir racine;
        const QString chemin = racine.filePath(QStringLiteral("s.csv"));
        struct stat avant {};
        if (c.fichierAvant) {
            EcrireFichier(chemin, "ancien");
            ASSERT_EQ(::stat(QFile::encodeName(chemin).constData(), &avant), 0);
        }
        if (c.dossierAvant) {
            ASSERT_TRUE(QDir().mkpath(racine.filePath(QStringLiteral("s.csv/plein"))));
        }
        const Dossier dossier{::open(QFile::encodeName(racine.path()).constData(),
                                     O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        const qsizetype ouverts = DescripteursOuverts();
        {
            int erreur = 0;
            std::optional<FichierEnAttente> fichier =
                FichierEnAttente::Ouvrir(dossier.fd, "s.csv", erreur);
            ASSERT_TRUE(fichier) << erreur;
            ASSERT_EQ(fichier->ecrire("nouveau"), 0);
            int tenu = -2;
            EXPECT_EQ(fichier->remplacer("s.csv", &tenu), c.attendu);
            if (c.tenu) {
                struct stat garde {};
                ASSERT_GE(tenu, 0);
                ASSERT_EQ(::fstat(tenu, &garde), 0);
                EXPECT_EQ(garde.st_ino, avant.st_ino);
                EXPECT_EQ(garde.st_nlink, 0u);
                ::close(tenu);
            } else {
                EXPECT_EQ(tenu, -1);
            }
        }
        EXPECT_EQ(DescripteursOuverts(), ouverts);
        if (c.attendu == 0) {
            EXPECT_EQ(LireFichier(chemin), "nouveau");
        }
        EXPECT_EQ(
            QDir(racine.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("s.csv")});
    }
}
