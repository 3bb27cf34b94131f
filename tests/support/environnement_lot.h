#pragma once

#include <QProcessEnvironment>

// Environnement du vrai sonagrix-lot lancé par un test : aucun affichage, aucun dossier
// d'exécution hérité, réglages régionaux français.
inline QProcessEnvironment EnvironnementLot() {
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.remove(QStringLiteral("DISPLAY"));
    environnement.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    return environnement;
}
