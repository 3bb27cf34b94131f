#pragma once

#include <QString>
#include <cstdint>

// Entier décimal 32 bits signé tiré d'un texte ; lève ErreurSignalee
// « 'texte' n'est pas une valeur entière correcte » si le texte n'en est pas un
// ou dépasse 2147483647.
int32_t EntierDeTexte(const QString& texte);
