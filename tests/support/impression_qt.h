#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Messages d'échec lisibles : GoogleTest montre sinon les QString octet par octet.
inline void PrintTo(const QString& texte, std::ostream* flux) {
    *flux << '"' << texte.toStdString() << '"';
}
inline void PrintTo(const QStringList& liste, std::ostream* flux) {
    *flux << "{ ";
    for (const QString& t : liste) {
        *flux << '"' << t.toStdString() << "\" ";
    }
    *flux << '}';
}
