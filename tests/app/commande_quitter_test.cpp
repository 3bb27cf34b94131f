#include "state/etat_analyse.h"
#include "support/programme_test.h"
#include "wave/impression_qt.h"

#include <gtest/gtest.h>

namespace {

const QString Question =
    QStringLiteral("La transformée de Fourier n'est pas enregistrée ! La sauvegarder ?");
const QString Fermeture = QStringLiteral(" : fermeture de Sonagrix.");

TEST(CommandeQuitter, SansTransformeeEnAttente) {
    ProgrammeTest p;
    const qsizetype debut = p.messagesJournal().size();
    p.menu(QStringLiteral("Quitter1"));
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
    EXPECT_EQ(p.messagesJournal().mid(debut), QStringList{Fermeture});
    EXPECT_EQ(p.programme->demandesDeFin(), 1);
}

TEST(CommandeQuitter, TransformeeEnAttenteOuiOuNon) {
    struct Cas {
        bool oui;
        QString decision;
    };
    const Cas table[] = {
        {true, QStringLiteral(" : décision d'enregistrer /sons/voix.csv avant de quitter")},
        {false, QStringLiteral(" : décision de sortie sans enregistrer la transformée")},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.oui);
        ProgrammeTest p;
        p.etat().TransformeeSauvee = false;
        p.etat().NomCsv = QStringLiteral("/sons/voix.csv");
        c.oui ? p.dialogues.repondreOui() : p.dialogues.repondreNon();
        const qsizetype debut = p.messagesJournal().size();
        p.menu(QStringLiteral("Quitter1"));
        ASSERT_FALSE(p.dialogues.boites.isEmpty());
        EXPECT_EQ(p.dialogues.boites.first().genre, DialoguesScript::Genre::Question);
        EXPECT_EQ(p.dialogues.boites.first().texte, Question);
        EXPECT_EQ(p.messagesJournal().mid(debut), (QStringList{c.decision, Fermeture}));
        // Les deux réponses mènent à la sortie.
        EXPECT_EQ(p.programme->demandesDeFin(), 1);
    }
}

} // namespace
