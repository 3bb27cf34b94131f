#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <stdexcept>

// Contenu d'un fichier, ou « <absent> » quand il ne peut être lu.
inline QByteArray LireFichier(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

// Crée ou remplace un fichier de test ; un échec lève une exception, que GoogleTest
// compte comme l'échec du test, même depuis un constructeur de fixture.
inline void EcrireFichier(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(octets) != octets.size()) {
        throw std::runtime_error("écriture impossible : " + chemin.toStdString());
    }
}
