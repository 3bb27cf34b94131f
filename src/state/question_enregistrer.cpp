/*
 * Keeps the wording in one place, so its callers ask the same question.
 */
#include "state/question_enregistrer.h"

QString QuestionTransformeeNonEnregistree() {
    return QStringLiteral("La transformée de Fourier n'est pas enregistrée ! La sauvegarder ?");
}
