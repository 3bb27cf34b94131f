/*
 * Creates output folders meant to outlast a power cut and hands out shared descriptors on them. A
 * request first looks for a descriptor still in use, then creates the missing folders of a
 * non-empty relative path, opens the result and remembers it weakly. Failures come back as system
 * error numbers.
 */
#include "lot/dossiers_sortie.h"

#include "common/nom_systeme.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::shared_ptr<DossierSortie> DossierSortie::Ouvrir(const QString& chemin, int& erreur) {
    const int fd = ::open(OctetsDuNom(chemin).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat infos {};
    if (fd < 0 || ::fstat(fd, &infos) != 0) {
        // errno is saved before close, which could overwrite it.
        erreur = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        return nullptr;
    }
    return std::shared_ptr<DossierSortie>(new DossierSortie(fd, infos.st_dev, infos.st_ino));
}

DossierSortie::~DossierSortie() {
    ::close(fd_);
}

namespace {

int SynchroniserDossier(const QByteArray& chemin) {
    const int fd =
        ::open(chemin.isEmpty() ? "." : chemin.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int erreur = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return erreur;
}

} // namespace

int CreerDossiersDurables(const QString& chemin) {
    const QByteArray complet = OctetsDuNom(QDir::cleanPath(chemin));
    // Chaque préfixe qui finit avant un « / », puis le chemin entier.
    for (qsizetype fin = complet.indexOf('/', 1);; fin = complet.indexOf('/', fin + 1)) {
        // For "a/b", fin is 1 then -1, giving "a" then "a/b"; searching from 1 keeps a leading
        // slash from giving an empty prefix.
        const QByteArray prefixe = fin < 0 ? complet : complet.left(fin);
        if (::mkdir(prefixe.constData(), 0777) == 0) {
            // The new name is recorded in its parent: "a" syncs ".", "/a" syncs "/", "a/b" syncs
            // "a".
            const qsizetype barre = prefixe.lastIndexOf('/');
            const int erreur = SynchroniserDossier(barre < 0    ? QByteArray()
                                                   : barre == 0 ? "/"
                                                                : prefixe.left(barre));
            if (erreur != 0) {
                return erreur;
            }
        } else if (errno != EEXIST) {
            return errno;
        }
        if (fin < 0) {
            break;
        }
    }
    // EEXIST also covers a plain file, hence this check; stat follows links, so a link to a folder
    // passes.
    struct stat infos {};
    if (::stat(complet.constData(), &infos) != 0) {
        return errno;
    }
    return S_ISDIR(infos.st_mode) ? 0 : ENOTDIR;
}

std::shared_ptr<DossierSortie> DossiersSortie::ouvrir(const QString& relatif, int& erreur) {
    // Held until the insertion, so concurrent requests for one folder share a single descriptor.
    const std::lock_guard verrou(mutex_);
    // An expired entry locks to null, and the folder is reopened.
    if (std::shared_ptr<DossierSortie> ouvert = ouverts_.value(relatif).lock()) {
        return ouvert;
    }
    const QString chemin = relatif.isEmpty() ? racine_ : racine_ + QLatin1Char('/') + relatif;
    if (!relatif.isEmpty() && (erreur = CreerDossiersDurables(chemin)) != 0) {
        return nullptr;
    }
    std::shared_ptr<DossierSortie> dossier = DossierSortie::Ouvrir(chemin, erreur);
    if (dossier) {
        ouverts_.insert(relatif, dossier);
    }
    return dossier;
}
