#include "common/erreur_signalee.h"
#include "state/rapport_erreur.h"

#include <gtest/gtest.h>

namespace {
class DialoguesMinimaux : public Dialogues {
public:
    QStringList erreurs;
    void avertissement(const QString&) override {}
    void erreur(const QString& texte) override { erreurs << texte; }
    bool question(const QString&) override { return false; }
    std::optional<QString> ouvrirFichier(const ParametresDialogueFichier&) override {
        return std::nullopt;
    }
    std::optional<QString> enregistrerFichier(const ParametresDialogueFichier&) override {
        return std::nullopt;
    }
};
} // namespace

TEST(RapportErreurs, MontreLeTexteSuiviDUnPointEtContinue) {
    DialoguesMinimaux dialogues;
    bool suite = false;
    AvecRapportErreurs(dialogues,
                       [] { throw ErreurSignalee(QStringLiteral("Fichier introuvable")); });
    AvecRapportErreurs(dialogues, [&] { suite = true; });
    ASSERT_EQ(dialogues.erreurs.size(), 1);
    EXPECT_EQ(dialogues.erreurs[0], QStringLiteral("Fichier introuvable."));
    EXPECT_TRUE(suite);
}
