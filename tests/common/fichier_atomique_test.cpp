#include "common/fichier_atomique.h"
#include "support/fichiers_test.h"

#include "common/erreur_signalee.h"
#include "common/nom_systeme.h"
#include "support/sous_nobody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t Droits(const QString& chemin) {
    struct stat etat {};
    ::stat(QFile::encodeName(chemin).constData(), &etat);
    return etat.st_mode & 07777;
}

// Le texte levé par l'écriture, vide si elle réussit.
QString EchecDe(const QString& chemin, const QByteArray& octets) {
    try {
        EcrireFichierRemplace(chemin, octets);
    } catch (const ErreurSignalee& e) {
        return e.texte();
    }
    return {};
}

// Noms présents dans le dossier, fichiers cachés compris (le temporaire l'est).
QStringList Contenu(const QString& dossier) {
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

const QByteArray Ancien("ancien contenu\r\n\x00\xFF", 18);

} // namespace

TEST(FichierAtomique, CreeUnFichierNeufAvecLesDroitsParDefaut) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("transformee.csv"));
    const QByteArray octets(100000, 'x');
    const mode_t masque = ::umask(022);
    EcrireFichierRemplace(chemin, octets);
    ::umask(masque);
    EXPECT_EQ(LireFichier(chemin), octets);
    EXPECT_EQ(Droits(chemin), 0644u);
    EXPECT_EQ(Contenu(dossier.path()), QStringList{QStringLiteral("transformee.csv")});
}

TEST(FichierAtomique, RemplaceEnGardantLesDroits) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("image.bmp"));
    EcrireFichier(chemin, Ancien);
    ::chmod(QFile::encodeName(chemin).constData(), 0640);
    EcrireFichierRemplace(chemin, QByteArray("neuf"));
    EXPECT_EQ(LireFichier(chemin), QByteArray("neuf"));
    EXPECT_EQ(Droits(chemin), 0640u);
    EcrireFichierRemplace(chemin, QByteArray());
    EXPECT_EQ(LireFichier(chemin), QByteArray());
    EXPECT_EQ(Contenu(dossier.path()), QStringList{QStringLiteral("image.bmp")});
}

// Root passe outre les droits (--ecraser d'un fichier protégé) : le fichier remplacé garde
// pourtant les siens, que son nom soit en UTF-8 (QSaveFile) ou non (remplacement POSIX).
TEST(FichierAtomique, RootGardeLesDroitsDUnFichierProtege) {
    if (!EstRoot()) {
        GTEST_SKIP() << "seul root peut remplacer un fichier protégé";
    }
    QTemporaryDir dossier;
    for (const QByteArray& nom : {QByteArray("protege.csv"), QByteArray("prot\xe9g\xe9.csv")}) {
        for (const mode_t droits : {0444u, 0400u, 0440u}) {
            SCOPED_TRACE(nom.toStdString() + " " + std::to_string(droits));
            const QByteArray octets = QFile::encodeName(dossier.path()) + '/' + nom;
            ::unlink(octets.constData());
            const int fd = ::open(octets.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0);
            ::close(fd);
            ASSERT_EQ(::chmod(octets.constData(), droits), 0);
            EcrireFichierRemplace(NomDesOctets(octets), QByteArray("neuf"));
            struct stat etat {};
            ASSERT_EQ(::stat(octets.constData(), &etat), 0);
            EXPECT_EQ(etat.st_mode & 07777, droits);
            EXPECT_EQ(etat.st_size, 4);
        }
    }
}

TEST(FichierAtomique, DossierInexistant) {
    QTemporaryDir dossier;
    EXPECT_EQ(EchecDe(dossier.filePath(QStringLiteral("absent/t.csv")), "x"),
              QStringLiteral("Fichier introuvable"));
}

TEST(FichierAtomique, CheminQuiEstUnDossierNeLaissePasDeTemporaire) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("t.csv"));
    ASSERT_TRUE(QDir().mkdir(chemin));
    EXPECT_EQ(EchecDe(chemin, "x"), QStringLiteral("Accès au fichier refusé"));
    EXPECT_TRUE(QFileInfo(chemin).isDir());
    EXPECT_EQ(Contenu(dossier.path()), QStringList{QStringLiteral("t.csv")});
}

// Un lien en boucle n'est pas remplacé par un fichier : il reste, et l'échec dit pourquoi. Un
// chemin qui passe par un fichier comme par un dossier le dit aussi.
TEST(FichierAtomique, LienEnBoucleEtCheminParUnFichier) {
    QTemporaryDir dossier;
    const QString a = dossier.filePath(QStringLiteral("a.csv"));
    const QString b = dossier.filePath(QStringLiteral("b.csv"));
    ASSERT_TRUE(QFile::link(b, a));
    ASSERT_TRUE(QFile::link(a, b));
    EXPECT_EQ(EchecDe(a, "x"), QStringLiteral("Trop de niveaux de liens symboliques"));
    EXPECT_TRUE(QFileInfo(a).isSymLink());
    // Les liens pendants ne sont listés qu'avec QDir::System.
    EXPECT_EQ(QDir(dossier.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("a.csv"), QStringLiteral("b.csv")}));

    const QString fichier = dossier.filePath(QStringLiteral("notes.txt"));
    EcrireFichier(fichier, "notes");
    EXPECT_EQ(EchecDe(fichier + QStringLiteral("/t.csv"), "x"),
              QStringLiteral("Un élément du chemin n'est pas un dossier"));
    EXPECT_EQ(LireFichier(fichier), QByteArray("notes"));
}

TEST(FichierAtomique, EchecsDeDroitsLaissentLAncienFichierIntact) {
    if (EstRoot()) {
        RelancerSousNobody(); // les droits ne bloquent pas root
        return;
    }
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("t.csv"));
    EcrireFichier(chemin, Ancien);

    // Fichier protégé en écriture dans un dossier ouvert
    ::chmod(QFile::encodeName(chemin).constData(), 0444);
    EXPECT_EQ(EchecDe(chemin, "nouveau"), QStringLiteral("Accès au fichier refusé"));
    EXPECT_EQ(LireFichier(chemin), Ancien);
    ::chmod(QFile::encodeName(chemin).constData(), 0644);

    // Dossier en lecture seule : un fichier neuf ne peut y être créé…
    ::chmod(QFile::encodeName(dossier.path()).constData(), 0555);
    EXPECT_EQ(EchecDe(dossier.filePath(QStringLiteral("neuf.csv")), "nouveau"),
              QStringLiteral("Accès au fichier refusé"));
    // … ni un fichier protégé remplacé ; un fichier modifiable est récrit sur place.
    ::chmod(QFile::encodeName(chemin).constData(), 0444);
    EXPECT_EQ(EchecDe(chemin, "nouveau"), QStringLiteral("Accès au fichier refusé"));
    EXPECT_EQ(LireFichier(chemin), Ancien);
    ::chmod(QFile::encodeName(chemin).constData(), 0644);
    EXPECT_EQ(EchecDe(chemin, "nouveau"), QString());
    ::chmod(QFile::encodeName(dossier.path()).constData(), 0755);
    EXPECT_EQ(LireFichier(chemin), QByteArray("nouveau"));
    EXPECT_EQ(Contenu(dossier.path()), QStringList{QStringLiteral("t.csv")});
}

TEST(FichierAtomique, CheminRelatifSansDossier) {
    QTemporaryDir dossier;
    const QString courant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    EcrireFichierRemplace(QStringLiteral("relatif.csv"), QByteArray("abc"));
    QDir::setCurrent(courant);
    EXPECT_EQ(LireFichier(dossier.filePath(QStringLiteral("relatif.csv"))), QByteArray("abc"));
}

// Création sans remplacement : un nom libre reçoit le fichier entier (droits par défaut,
// rien de caché laissé) ; un nom pris, même par un lien pendant, n'est jamais remplacé et la
// création rend faux (la fenêtre lève alors « vient d'être créé par un autre programme ») ;
// un dossier à ce nom et un dossier absent donnent les textes de l'écriture ordinaire.
TEST(FichierAtomique, CreationSansRemplacement) {
    QTemporaryDir dossier;
    const QString neuf = dossier.filePath(QStringLiteral("neuf.csv"));
    const QByteArray octets(300000, 'n');
    const mode_t masque = ::umask(022);
    EXPECT_TRUE(CreerFichierNouveau(neuf, octets));
    ::umask(masque);
    EXPECT_EQ(LireFichier(neuf), octets);
    EXPECT_EQ(Droits(neuf), 0644u);

    const QString present = dossier.filePath(QStringLiteral("present.csv"));
    EcrireFichier(present, Ancien);
    const QString pendant = dossier.filePath(QStringLiteral("pendant.bmp"));
    ASSERT_TRUE(QFile::link(dossier.filePath(QStringLiteral("cible-absente")), pendant));
    for (const QString& pris : {present, pendant}) {
        EXPECT_FALSE(CreerFichierNouveau(pris, "x")) << pris.toStdString();
        try {
            EcrireFichierNeuf(pris, "x");
            ADD_FAILURE() << "nom pris accepté : " << pris.toStdString();
        } catch (const ErreurSignalee& e) {
            EXPECT_EQ(e.texte(), QStringLiteral("Le fichier %1 vient d'être créé par un autre "
                                                "programme : il est laissé tel quel")
                                     .arg(pris));
        }
    }
    EXPECT_EQ(LireFichier(present), Ancien);
    EXPECT_TRUE(QFileInfo(pendant).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath(QStringLiteral("cible-absente"))));

    const QString sousDossier = dossier.filePath(QStringLiteral("dossier.csv"));
    ASSERT_TRUE(QDir().mkdir(sousDossier));
    const auto echec = [](const QString& chemin) {
        try {
            CreerFichierNouveau(chemin, "x");
        } catch (const ErreurSignalee& e) {
            return e.texte();
        }
        return QString();
    };
    EXPECT_EQ(echec(sousDossier), QStringLiteral("Accès au fichier refusé"));
    EXPECT_EQ(echec(dossier.filePath(QStringLiteral("absent/t.csv"))),
              QStringLiteral("Fichier introuvable"));
    // Rien de caché n'est resté (QDir ne montre pas le lien pendant).
    EXPECT_EQ(Contenu(dossier.path()),
              (QStringList{QStringLiteral("dossier.csv"), QStringLiteral("neuf.csv"),
                           QStringLiteral("present.csv")}));
}
