/*
 * Checks that an exception thrown by an action ends as one error box instead of reaching the
 * caller, and that TexteErreur gives the sentence for each kind. A full stop is added to the
 * exception's own text; a value that is not a standard exception gets a general sentence.
 */
#include "common/erreur_signalee.h"
#include "state/rapport_erreur.h"
#include "support/dialogues_script.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

TEST(RapportErreurs, MontreLeTexteSuiviDUnPointEtContinue) {
    DialoguesScript dialogues;
    bool suite = false;
    AvecRapportErreurs(dialogues,
                       [] { throw ErreurSignalee(QStringLiteral("Fichier introuvable")); });
    // This second call proves that the first exception was stopped and that a later action still
    // runs.
    AvecRapportErreurs(dialogues, [&] { suite = true; });
    ASSERT_EQ(dialogues.erreurs().size(), 1);
    EXPECT_EQ(dialogues.erreurs()[0], QStringLiteral("Fichier introuvable."));
    EXPECT_TRUE(suite);
}

// Le texte de la boîte pour chaque genre d'exception, celui que le traitement par lot peut
// reprendre pour l'erreur standard.
TEST(RapportErreurs, TexteDeChaqueGenreDException) {
    struct Cas {
        std::exception_ptr exception;
        const char* attendu;
    };
    // Holding the exceptions as exception_ptr lets one table mix unrelated types, even a plain
    // int.
    const Cas cas[] = {
        {std::make_exception_ptr(ErreurSignalee(QStringLiteral("Accès au fichier refusé"))),
         "Accès au fichier refusé."},
        {std::make_exception_ptr(std::bad_alloc()), "Mémoire insuffisante."},
        {std::make_exception_ptr(std::runtime_error("échec du moteur")), "échec du moteur."},
        {std::make_exception_ptr(42), "Erreur inattendue."},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TexteErreur(c.exception), QString::fromUtf8(c.attendu)) << c.attendu;
    }
}

// Une exception d'un genre inconnu ne traverse plus la boucle d'événements.
TEST(RapportErreurs, ExceptionInconnueMontreeEtLeProgrammeContinue) {
    DialoguesScript dialogues;
    AvecRapportErreurs(dialogues, [] { throw 42; });
    AvecRapportErreurs(dialogues, [] { throw std::bad_alloc(); });
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(dialogues.erreurs(), (QStringList{QStringLiteral("Erreur inattendue."),
                                                QStringLiteral("Mémoire insuffisante.")}));
}
