/*
 * Checks that a text passes when it holds nothing but digits, the empty text included, and that a
 * refusal shows exactly one warning. Size is not judged: 2147483648999 passes although it exceeds
 * 32 bits.
 */
#include "state/entier_valide.h"
#include "support/dialogues_script.h"

#include <gtest/gtest.h>

TEST(EntierValide, ChiffresSeulsEtUneSeuleBoite) {
    struct Cas {
        const char* texte;
        bool valide;
    };
    const Cas cas[] = {{"", true},    {"007", true}, {"2147483648999", true}, {"12a4", false},
                       {"-5", false}, {" 5", false}, {"1,5", false},          {"a b c", false}};
    for (const Cas& c : cas) {
        DialoguesScript dialogues;
        EXPECT_EQ(EntierValide(QString::fromUtf8(c.texte), dialogues), c.valide) << c.texte;
        EXPECT_EQ(
            dialogues.avertissements(),
            c.valide ? QStringList{}
                     : QStringList{QStringLiteral("Entrer une expression valide de nombre entier")})
            << c.texte;
    }
}
