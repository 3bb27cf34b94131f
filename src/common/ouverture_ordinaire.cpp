/*
 * Opens a path and returns its descriptor only for a regular file; failures are thrown as
 * ErreurSignalee. The type is read from the open descriptor, not from the path, so the file
 * checked is the one returned. The caller owns the descriptor and must close it.
 */
#include "common/ouverture_ordinaire.h"

#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"
#include "common/nom_systeme.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString TexteNonOrdinaire(const QString& chemin) {
    return NomAffichable(QFileInfo(chemin).fileName()) +
           QStringLiteral(" n'est pas un fichier ordinaire");
}

void EchecDuChemin(const QString& chemin, int numeroErreur) {
    // Un nom dont Qt a perdu des octets (boîte de fichiers) n'est pas « introuvable ».
    if (numeroErreur == ENOENT && NomAbime(chemin)) {
        throw ErreurSignalee(TexteNomIllisible());
    }
    throw ErreurSignalee(TexteErreurSysteme(numeroErreur));
}

int OuvrirFichierOrdinaire(const QString& chemin, int drapeaux, unsigned droits) {
    const QByteArray nom = OctetsDuNom(chemin);
    int fd = -1;
    do {
        // O_NONBLOCK keeps a FIFO from blocking the open until a peer arrives; it is removed once
        // the file is known to be regular.
        fd = ::open(nom.constData(), drapeaux | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                    static_cast<mode_t>(droits));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // ELOOP : lien refusé par O_NOFOLLOW ; ENXIO : tube sans lecteur ou prise.
        if ((errno == ELOOP && (drapeaux & O_NOFOLLOW) != 0) || errno == ENXIO) {
            throw ErreurSignalee(TexteNonOrdinaire(chemin));
        }
        // This call throws on both of its paths, so fd is valid below.
        EchecDuChemin(chemin, errno);
    }
    struct stat infos {};
    if (::fstat(fd, &infos) != 0) {
        // errno is saved first because close may overwrite it.
        const int numeroErreur = errno;
        ::close(fd);
        throw ErreurSignalee(TexteErreurSysteme(numeroErreur));
    }
    if (!S_ISREG(infos.st_mode)) {
        ::close(fd);
        throw ErreurSignalee(TexteNonOrdinaire(chemin));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
