/*
 * Builds absolute paths, resolves links and finds the program's folder with direct system calls,
 * turning names to bytes and back through OctetsDuNom and NomDesOctets. CheminAbsolu works on text
 * alone and starts from DossierCourant, while CheminReel needs the path to exist. CibleDesLiens
 * follows links one at a time, and DossierExecutable builds on it.
 */
#include "common/chemin_absolu.h"

#include "common/nom_systeme.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

QString DossierCourant() {
    const std::unique_ptr<char, decltype(&std::free)> dossier(::getcwd(nullptr, 0), std::free);
    return dossier ? NomDesOctets(dossier.get()) : QDir::currentPath();
}

QString CheminAbsolu(const QString& chemin) {
    if (chemin.isEmpty()) {
        // The join below would turn an empty path into the current folder.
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

QString CibleDesLiens(const QString& chemin) {
    QByteArray courant = OctetsDuNom(chemin);
    for (int profondeur = 0; profondeur < 40; ++profondeur) {
        struct stat infos {};
        if (::lstat(courant.constData(), &infos) != 0 || !S_ISLNK(infos.st_mode)) {
            return NomDesOctets(courant);
        }
        // Links under /proc report size 0, hence the fixed margin.
        QByteArray cible(static_cast<qsizetype>(infos.st_size) + 256, Qt::Uninitialized);
        const ssize_t lu = ::readlink(courant.constData(), cible.data(), cible.size());
        // A full buffer may hold a cut target, so the link itself is returned.
        if (lu < 0 || lu >= cible.size()) {
            return NomDesOctets(courant);
        }
        cible.truncate(lu);
        const qsizetype barre = courant.lastIndexOf('/');
        // From /a/b/l, target ../c gives /a/b/../c; the ".." is left for the system to resolve.
        courant = cible.startsWith('/') || barre < 0 ? cible : courant.left(barre + 1) + cible;
    }
    return chemin;
}

QString DossierExecutable() {
    const QString executable = CibleDesLiens(QStringLiteral("/proc/self/exe"));
    const qsizetype barre = executable.lastIndexOf(QLatin1Char('/'));
    return barre > 0 ? executable.left(barre) : QStringLiteral("/");
}
