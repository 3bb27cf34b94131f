#include "common/recriture_sur_place.h"

#include "common/erreur_systeme.h"
#include "common/ouverture_ordinaire.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Ferme le descripteur en toute sortie, erreurs comprises.
struct Descripteur {
    int fd;
    ~Descripteur() { ::close(fd); }
};

// Réserve [0, taille) sans changer la taille visible ; vrai si c'est fait ou impossible à
// demander à ce système de fichiers.
bool Reserver(int fd, off_t taille) {
    if (taille == 0) {
        return true;
    }
    int resultat = -1;
    do {
        resultat = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, taille);
    } while (resultat != 0 && errno == EINTR);
    return resultat == 0 || errno == EOPNOTSUPP;
}

} // namespace

void RecrireSurPlace(const QString& chemin, const QByteArray& octets) {
    const Descripteur d{OuvrirFichierOrdinaire(chemin, O_WRONLY)};
    const off_t taille = static_cast<off_t>(octets.size());
    if (!Reserver(d.fd, taille)) {
        Echec(errno);
    }
    qsizetype ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = ::pwrite(d.fd, octets.constData() + ecrits,
                                   static_cast<size_t>(octets.size() - ecrits), ecrits);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Echec(n < 0 ? errno : EIO);
        }
        ecrits += n;
    }
    if (::ftruncate(d.fd, taille) != 0 || ::fsync(d.fd) != 0) {
        Echec(errno);
    }
}
