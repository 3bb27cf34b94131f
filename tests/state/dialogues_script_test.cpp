/*
 * Tests the scripted dialog double itself, both its complaints and the replies it hands out. Its
 * complaints are test failures, so they are caught by a macro that expects exactly one non-fatal
 * failure containing the given text.
 */
#include "support/dialogues_script.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// La doublure des boîtes ne répond pas à la place du test : une boîte imprévue ou une
// réponse jamais demandée fait échouer le test.
TEST(DialoguesScript, BoiteImprevueOuReponseInutiliseeFontEchouer) {
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesScript d;
            EXPECT_FALSE(d.question(QStringLiteral("La sauvegarder ?")));
        },
        "question sans réponse prévue : La sauvegarder ?");
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesScript d;
            EXPECT_EQ(d.ouvrirFichier({QStringLiteral("Choisir"), {}, {}, {}}), std::nullopt);
        },
        "boîte de fichiers sans réponse prévue : Choisir");
    // Nothing is asked here: the failure comes from the destructor, when d leaves the block with
    // both replies still queued.
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesScript d;
            d.repondreOui();
            d.annulerFichier();
        },
        "1 aux questions, 1 aux boîtes de fichiers");
}

// Questions and file boxes draw on separate queues, but opening and saving share the same one.
TEST(DialoguesScript, ReponsesRenduesDansLOrdre) {
    DialoguesScript d;
    d.repondreOui();
    d.repondreNon();
    d.choisirFichier(QStringLiteral("/tmp/a.wav"));
    d.annulerFichier();
    EXPECT_TRUE(d.question(QStringLiteral("1")));
    EXPECT_FALSE(d.question(QStringLiteral("2")));
    EXPECT_EQ(d.ouvrirFichier({}), QStringLiteral("/tmp/a.wav"));
    EXPECT_EQ(d.enregistrerFichier({}), std::nullopt);
    EXPECT_EQ(d.questions(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}
