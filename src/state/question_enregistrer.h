#pragma once

#include <QString>

// La question posée avant de quitter ou d'ouvrir un autre fichier quand la transformée n'est
// pas enregistrée.
QString QuestionTransformeeNonEnregistree();
