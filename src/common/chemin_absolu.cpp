#include "common/chemin_absolu.h"

#include "common/nom_systeme.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <memory>
#include <unistd.h>

QString DossierCourant() {
    const std::unique_ptr<char, decltype(&std::free)> dossier(::getcwd(nullptr, 0), std::free);
    return dossier ? NomDesOctets(dossier.get()) : QDir::currentPath();
}

QString CheminAbsolu(const QString& chemin) {
    if (chemin.isEmpty()) {
        return QFileInfo(chemin).absoluteFilePath();
    }
    const QString absolu =
        QDir::isAbsolutePath(chemin) ? chemin : DossierCourant() + QLatin1Char('/') + chemin;
    // QFileInfo passe par le codage du système même pour un chemin absolu (« .. » résolus) :
    // seulement pour un chemin sans octet porté ; sinon le même nettoyage, sur le texte seul.
    if (!PorteDesOctetsBruts(absolu)) {
        return QFileInfo(absolu).absoluteFilePath();
    }
    return QDir::cleanPath(absolu);
}

QString CheminReel(const QString& chemin) {
    const std::unique_ptr<char, decltype(&std::free)> reel(
        ::realpath(OctetsDuNom(chemin).constData(), nullptr), std::free);
    return reel ? NomDesOctets(reel.get()) : QString();
}
