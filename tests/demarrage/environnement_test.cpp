/*
 * Checks how the private runtime directory is chosen when its usual name is free or already taken
 * by something unsuitable. Each case prepares that name in a fresh temporary directory, records
 * its state, then calls the function. The result must be a directory owned by the current user
 * with mode 0700. If the usual name was refused, what occupied it must also be unchanged.
 */
#include "demarrage/environnement.h"
#include "support/fichiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Infos {
    bool dossier = false;
    uid_t proprietaire = 0;
    mode_t droits = 0;
};

Infos InfosDe(const QString& chemin) {
    struct stat s {};
    // lstat describes a link itself, not its target, so a link to a private directory is not
    // reported as a directory.
    if (::lstat(QFile::encodeName(chemin).constData(), &s) != 0) {
        return {};
    }
    return {S_ISDIR(s.st_mode), s.st_uid, s.st_mode & 07777};
}

enum class Piege { Aucun, DroitsOuverts, DAutrui, Lien, Fichier };

struct Cas {
    const char* id;
    Piege piege;
    bool reutilise; // le dossier au nom fixe sert
};

const Cas TousLesCas[] = {
    {"Absent", Piege::Aucun, true},
    {"DroitsOuverts", Piege::DroitsOuverts, false},
    {"DossierDUnAutre", Piege::DAutrui, false},
    {"LienVersUnDossierPrive", Piege::Lien, false},
    {"Fichier", Piege::Fichier, false},
};

// GoogleTest calls this to show a parameter by its id instead of dumping its bytes.
void PrintTo(const Cas& c, std::ostream* flux) {
    *flux << c.id;
}

class RepertoireExecution : public ::testing::TestWithParam<Cas> {};

TEST_P(RepertoireExecution, JamaisLeDossierDUnAutre) {
    const Cas& c = GetParam();
    QTemporaryDir tmp;
    const QString fixe =
        tmp.filePath(QStringLiteral("sonagrix-xdg-") + QString::number(::geteuid()));
    const QByteArray nom = QFile::encodeName(fixe);
    const QString prive = tmp.filePath(QStringLiteral("prive"));
    switch (c.piege) {
    case Piege::Aucun:
        break;
    case Piege::DroitsOuverts:
        ASSERT_EQ(::mkdir(nom.constData(), 0700), 0);
        // The mode given to mkdir is reduced by the umask, for example 0777 to 0755 with 022;
        // chmod sets it exactly.
        ASSERT_EQ(::chmod(nom.constData(), 0777), 0);
        break;
    case Piege::DAutrui:
        if (::geteuid() != 0) {
            GTEST_SKIP() << "donner un dossier à un autre utilisateur demande root";
        }
        ASSERT_EQ(::mkdir(nom.constData(), 0700), 0);
        // The skip above leaves only root here, so this owner differs from the current user.
        ASSERT_EQ(::chown(nom.constData(), 65534, 65534), 0);
        break;
    case Piege::Lien:
        ASSERT_EQ(::mkdir(QFile::encodeName(prive).constData(), 0700), 0);
        ASSERT_TRUE(QFile::link(prive, fixe));
        break;
    case Piege::Fichier:
        EcrireFichier(fixe, "piège");
        break;
    }
    const Infos avant = InfosDe(fixe);

    const QString rep = RepertoireExecutionPrive(tmp.path());
    ASSERT_FALSE(rep.isEmpty());
    const Infos obtenu = InfosDe(rep);
    EXPECT_TRUE(obtenu.dossier);
    EXPECT_EQ(obtenu.proprietaire, ::geteuid());
    EXPECT_EQ(obtenu.droits, 0700u);
    if (c.reutilise) {
        EXPECT_EQ(rep, fixe);
        EXPECT_EQ(RepertoireExecutionPrive(tmp.path()), fixe); // le même au démarrage suivant
    } else {
        EXPECT_NE(rep, fixe);
        EXPECT_NE(rep, prive);
        // The replacement keeps the usual name as a prefix: for user 1000 it starts with
        // sonagrix-xdg-1000-.
        EXPECT_TRUE(rep.startsWith(fixe + QLatin1Char('-')));
        // Le piège est laissé tel quel.
        const Infos apres = InfosDe(fixe);
        EXPECT_EQ(apres.dossier, avant.dossier);
        EXPECT_EQ(apres.proprietaire, avant.proprietaire);
        EXPECT_EQ(apres.droits, avant.droits);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
// which binds the ids in the table.
std::string NomDuCas(const ::testing::TestParamInfo<Cas>& info) {
    return info.param.id;
}

INSTANTIATE_TEST_SUITE_P(Pieges, RepertoireExecution, ::testing::ValuesIn(TousLesCas), NomDuCas);

} // namespace
