#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"

#include <cerrno>
#include <gtest/gtest.h>

TEST(TexteErreurSysteme, TextesFrancais) {
    const struct {
        int numero;
        const char* attendu;
    } cas[] = {
        {ENOENT, "Fichier introuvable"},       {ENOTDIR, "Fichier introuvable"},
        {EACCES, "Accès au fichier refusé"},   {EPERM, "Accès au fichier refusé"},
        {EROFS, "Accès au fichier refusé"},    {EISDIR, "Accès au fichier refusé"},
        {ENOSPC, "Espace disque insuffisant"}, {EDQUOT, "Espace disque insuffisant"},
        {EIO, "Erreur d'entrée/sortie"},       {ENAMETOOLONG, "Nom de fichier trop long"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TexteErreurSysteme(c.numero), QString::fromUtf8(c.attendu)) << c.numero;
    }
    EXPECT_EQ(TexteErreurSysteme(EMFILE),
              QStringLiteral("Erreur système ") + QString::number(EMFILE));
}

TEST(Echec, LanceLeTexteFrancaisDuNumero) {
    try {
        Echec(ENOSPC);
        FAIL() << "aucune exception";
    } catch (const ErreurSignalee& e) {
        EXPECT_EQ(e.texte(), QStringLiteral("Espace disque insuffisant"));
    }
}
