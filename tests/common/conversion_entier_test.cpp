/*
 * Checks EntierDeTexte with two tables: texts that must convert to an int32_t, and texts that must
 * raise an ErreurSignalee quoting them unchanged.
 */
#include "common/conversion_entier.h"

#include "common/erreur_signalee.h"

#include <gtest/gtest.h>

// Leading zeros do not count towards overflow, so a long text can still give 2147483647.
TEST(EntierDeTexte, TextesValides) {
    const struct {
        const char* texte;
        int32_t attendu;
    } cas[] = {
        {"0", 0},
        {"12", 12},
        {"0012", 12},
        {"4096", 4096},
        {"2147483647", 2147483647},
        {"000000000000000000000002147483647", 2147483647},
        {"-5", -5},
        {"+7", 7},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(EntierDeTexte(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
    }
}

// 2147483648 is one above the int32_t maximum; surrounding spaces are refused, not trimmed.
TEST(EntierDeTexte, TextesRefusesCitentLeTexteRecu) {
    const char* const cas[] = {
        "",    "2147483648", "123456789012345678901234567890", "12a", " 12", "12 ", "+", "-",
        "+-3", "1.5",
    };
    for (const char* texte : cas) {
        try {
            EntierDeTexte(QString::fromLatin1(texte));
            // Reached only if nothing was thrown; the loop then goes on to the remaining texts.
            ADD_FAILURE() << "accepté : '" << texte << "'";
        } catch (const ErreurSignalee& e) {
            EXPECT_EQ(e.texte(), QStringLiteral("'%1' n'est pas une valeur entière correcte")
                                     .arg(QString::fromLatin1(texte)));
        }
    }
}
