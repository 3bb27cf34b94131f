#pragma once

#include <QString>
#include <ostream>

// Textes Qt lisibles dans les messages d'échec de GoogleTest.
inline void PrintTo(const QString& texte, std::ostream* flux) {
    *flux << '"' << texte.toStdString() << '"';
}
