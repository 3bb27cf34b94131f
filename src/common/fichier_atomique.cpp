#include "common/fichier_atomique.h"

#include "common/ecriture_posix.h"
#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Droits du fichier remplacé, ou ceux qu'aurait un fichier neuf.
mode_t DroitsVoulus(const QByteArray& chemin) {
    struct stat existant {};
    if (::stat(chemin.constData(), &existant) == 0) {
        return existant.st_mode & 07777;
    }
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

} // namespace

void EcrireFichierRemplace(const QString& chemin, const QByteArray& octets) {
    const QByteArray cible = QFile::encodeName(chemin);
    // Un fichier protégé en écriture le reste : rename passerait outre.
    if (::access(cible.constData(), F_OK) == 0 && ::access(cible.constData(), W_OK) != 0) {
        Echec(errno);
    }
    const qsizetype barre = cible.lastIndexOf('/');
    // Temporaire dans le même dossier, pour que rename ne change pas de système de fichiers.
    QByteArray modele = (barre < 0 ? QByteArray("./") : cible.left(barre + 1)) + ".sonagrix-XXXXXX";

    const int fd = ::mkstemp(modele.data());
    if (fd < 0) {
        Echec(errno);
    }
    int numeroErreur = 0;
    if (!EcrireTout(fd, octets) || ::fchmod(fd, DroitsVoulus(cible)) != 0 || ::fsync(fd) != 0) {
        numeroErreur = errno;
    }
    if (::close(fd) != 0 && numeroErreur == 0) {
        numeroErreur = errno;
    }
    if (numeroErreur == 0 && ::rename(modele.constData(), cible.constData()) != 0) {
        numeroErreur = errno;
    }
    if (numeroErreur != 0) {
        ::unlink(modele.constData());
        Echec(numeroErreur);
    }
}
