#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"

#include <QRegularExpression>
#include <cerrno>
#include <gtest/gtest.h>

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

TEST(Echec, LanceLeTexteFrancaisDuNumero) {
    try {
        Echec(ENOSPC);
        FAIL() << "aucune exception";
    } catch (const ErreurSignalee& e) {
        EXPECT_EQ(e.texte(), QStringLiteral("Espace disque insuffisant"));
    }
}
