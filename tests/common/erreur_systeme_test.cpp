#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"

#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Dans un processus fils, prend tous les descripteurs permis puis compare les textes ; rend
// le nombre de textes différents de l'attendu (le code de sortie du fils).
int DifferencesSansDescripteurLibre(bool preparer) {
    const pid_t fils = fork();
    if (fils == 0) {
        if (preparer) {
            PreparerTextesDuSysteme();
        }
        const rlimit limite{64, 64};
        setrlimit(RLIMIT_NOFILE, &limite);
        while (open("/dev/null", O_RDONLY | O_CLOEXEC) >= 0) {
        }
        int differences = 0;
        differences += TexteErreurSysteme(EMFILE) != QStringLiteral("Trop de fichiers ouverts");
        differences += TexteErreurSysteme(ENFILE) != QStringLiteral("Trop de fichiers ouverts");
        if (preparer) {
            differences +=
                TexteErreurSysteme(ELOOP) != QStringLiteral("Trop de niveaux de liens symboliques");
        }
        _exit(differences);
    }
    int etat = 0;
    waitpid(fils, &etat, 0);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

} // namespace

TEST(TexteErreurSysteme, TextesFrancais) {
    const struct {
        int numero;
        const char* attendu;
    } cas[] = {
        {ENOENT, "Fichier introuvable"},
        {ENOTDIR, "Un élément du chemin n'est pas un dossier"},
        {EISDIR, "Accès au fichier refusé"},
        {EACCES, "Accès au fichier refusé"},
        {EPERM, "Accès au fichier refusé"},
        {EROFS, "Accès au fichier refusé"},
        {ENOSPC, "Espace disque insuffisant"},
        {EDQUOT, "Espace disque insuffisant"},
        {EIO, "Erreur d'entrée/sortie"},
        {ENAMETOOLONG, "Nom de fichier trop long"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TexteErreurSysteme(c.numero), QString::fromUtf8(c.attendu)) << c.numero;
    }
}

// Les autres erreurs prennent le texte français du système (catalogues de glibc) : jamais un
// numéro seul, jamais de l'anglais ni des accents perdus.
TEST(TexteErreurSysteme, AutresErreursEnFrancaisDuSysteme) {
    const struct {
        int numero;
        const char* attendu;
    } cas[] = {
        {EINVAL, "Argument invalide"},
        {ELOOP, "Trop de niveaux de liens symboliques"},
        {EMFILE, "Trop de fichiers ouverts"},
        {EBUSY, "Périphérique ou ressource occupé"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TexteErreurSysteme(c.numero), QString::fromUtf8(c.attendu)) << c.numero;
    }
    static const QRegularExpression chiffresSeuls(QStringLiteral("^[^A-Za-zÀ-ÿ]*$"));
    for (int numero = 1; numero < 134; ++numero) {
        const QString texte = TexteErreurSysteme(numero);
        EXPECT_FALSE(texte.contains(chiffresSeuls)) << numero;
        EXPECT_FALSE(texte.contains(QLatin1Char('?'))) << numero << " " << texte.toStdString();
        EXPECT_FALSE(texte.startsWith(QStringLiteral("Unknown"))) << numero;
    }
}

// Tous les descripteurs pris (un lot à beaucoup de travailleurs), gettext ne peut plus ouvrir
// son catalogue : le texte de ce cas est celui du programme, et les autres restent en français
// une fois les textes préparés.
TEST(TexteErreurSysteme, EnFrancaisSansDescripteurLibre) {
    EXPECT_EQ(DifferencesSansDescripteurLibre(false), 0);
    EXPECT_EQ(DifferencesSansDescripteurLibre(true), 0);
}

TEST(Echec, LanceLeTexteFrancaisDuNumero) {
    try {
        Echec(ENOSPC);
        FAIL() << "aucune exception";
    } catch (const ErreurSignalee& e) {
        EXPECT_EQ(e.texte(), QStringLiteral("Espace disque insuffisant"));
    }
}
