/*
 * Runs the quit command through the menu, as a user would, and checks what it asks, what it logs
 * and that one request to end is made. Each test builds its own program, puts the transform in the
 * wanted state, queues an answer if a question is due, and notes the journal length before the
 * command. Answers are queued first because the box is answered while the menu call runs.
 */
#include "state/etat_analyse.h"
#include "support/impression_qt.h"
#include "support/programme_test.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString Question =
    QStringLiteral("La transformée de Fourier n'est pas enregistrée ! La sauvegarder ?");
const QString Fermeture = QStringLiteral(" : fermeture de Sonagrix.");

// Transformée en attente d'enregistrement sous un nom du dossier de travail.
QString PreparerTransformee(ProgrammeTest& p) {
    // The state and the input field get the same path, so the name logged by the Yes branch can be
    // compared with the returned one.
    const QString csv = p.dossier() + QStringLiteral("/voix.csv");
    p.etat().TransformeeSauvee = false;
    p.etat().NomCsv = csv;
    p.fenetre().definirTexteChamp(Champ::NomTrans, csv);
    return csv;
}

TEST(CommandeQuitter, SansTransformeeEnAttente) {
    ProgrammeTest p;
    const qsizetype debut = p.messagesJournal().size();
    p.menu(QStringLiteral("Quitter1"));
    EXPECT_TRUE(p.dialogues.boites.isEmpty());
    // Startup lines come before debut, so mid(debut) leaves just what the command wrote.
    EXPECT_EQ(p.messagesJournal().mid(debut), QStringList{Fermeture});
    EXPECT_EQ(p.programme->demandesDeFin(), 1);
}

TEST(CommandeQuitter, NonQuitteSansEnregistrer) {
    ProgrammeTest p;
    const QString csv = PreparerTransformee(p);
    p.dialogues.repondreNon();
    const qsizetype debut = p.messagesJournal().size();
    p.menu(QStringLiteral("Quitter1"));
    EXPECT_EQ(p.dialogues.questions(), QStringList{Question});
    EXPECT_EQ(p.messagesJournal().mid(debut),
              (QStringList{QStringLiteral(" : décision de sortie sans enregistrer la transformée"),
                           Fermeture}));
    // Refusing must leave no file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(csv));
    EXPECT_EQ(p.programme->demandesDeFin(), 1);
}

TEST(CommandeQuitter, OuiEnregistrePuisQuitte) {
    ProgrammeTest p;
    const QString csv = PreparerTransformee(p);
    p.dialogues.repondreOui();
    const qsizetype debut = p.messagesJournal().size();
    p.menu(QStringLiteral("Quitter1"));
    ASSERT_FALSE(p.dialogues.boites.isEmpty());
    EXPECT_EQ(p.dialogues.boites.first().genre, DialoguesScript::Genre::Question);
    EXPECT_EQ(p.dialogues.boites.first().texte, Question);
    // Les lignes de l'enregistrement lui-même précèdent la décision.
    const QStringList lignes = p.messagesJournal().mid(debut);
    // Stops here if fewer than two lines were added, as the start position below would then be
    // negative.
    ASSERT_GE(lignes.size(), 2);
    // With five new lines, mid(3) keeps the last two, so the test does not depend on how many the
    // save writes.
    EXPECT_EQ(lignes.mid(lignes.size() - 2),
              (QStringList{QStringLiteral(" : décision d'enregistrer ") + csv +
                               QStringLiteral(" avant de quitter"),
                           Fermeture}));
    EXPECT_TRUE(p.dialogues.erreurs().isEmpty());
    EXPECT_EQ(p.programme->demandesDeFin(), 1);
}

} // namespace
