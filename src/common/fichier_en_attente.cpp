/*
 * Holds a file open while it is filled, then publishes it under its final name in one step. Ouvrir
 * picks a nameless file or a hidden one, and nomCache_ records which for the rest of the object's
 * life. The expected order is ecrire, synchroniser, then either lier, which refuses a taken name,
 * or remplacer, which takes it over. Whatever hidden name is still recorded at destruction is
 * removed.
 */
#include "common/fichier_en_attente.h"

#include "common/ecriture_posix.h"

#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int EssaisNomCache = 100;

// A 32-bit number has at most 7 digits in base 36, so padding to 7 keeps the length constant.
QByteArray NomCache(const QByteArray& nom) {
    return '.' + nom + '.' +
           QByteArray::number(QRandomGenerator::global()->generate(), 36).rightJustified(7, '0');
}

// Lien d'un fichier sans nom : AT_EMPTY_PATH demande un privilège, /proc/self/fd non.
int LierDescripteur(int descripteur, int dossier, const QByteArray& nom) {
    if (::linkat(descripteur, "", dossier, nom.constData(), AT_EMPTY_PATH) == 0) {
        return 0;
    }
    // Only these two errors lead to the /proc attempt; others, such as EEXIST, are final.
    if (errno != ENOENT && errno != EPERM) {
        return errno;
    }
    // This path is itself a symbolic link, so it must be followed to reach the open file.
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(descripteur);
    return ::linkat(AT_FDCWD, proc.constData(), dossier, nom.constData(), AT_SYMLINK_FOLLOW) == 0
               ? 0
               : errno;
}

} // namespace

int CreerFichierCache(int dossier, const QByteArray& nom, QByteArray& nomCache) {
    for (int essai = 0; essai < EssaisNomCache; ++essai) {
        nomCache = NomCache(nom);
        const int descripteur =
            ::openat(dossier, nomCache.constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descripteur >= 0 || errno != EEXIST) {
            return descripteur;
        }
    }
    // Every try collided, so errno is still EEXIST for the caller.
    return -1;
}

std::optional<FichierEnAttente> FichierEnAttente::Ouvrir(int dossier, const QByteArray& nom,
                                                         int& erreur) {
    // O_EXCL is left out because, with O_TMPFILE, it would forbid linking the file later.
    int descripteur = ::openat(dossier, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descripteur >= 0) {
        return FichierEnAttente(dossier, descripteur, {});
    }
    // EISDIR : noyau sans O_TMPFILE ; EOPNOTSUPP : système de fichiers qui le refuse.
    if (errno != EOPNOTSUPP && errno != EISDIR) {
        erreur = errno;
        return std::nullopt;
    }
    QByteArray nomCache;
    descripteur = CreerFichierCache(dossier, nom, nomCache);
    if (descripteur < 0) {
        erreur = errno;
        return std::nullopt;
    }
    return FichierEnAttente(dossier, descripteur, nomCache);
}

FichierEnAttente::FichierEnAttente(int dossier, int descripteur, QByteArray nomCache)
    : dossier_(dossier), descripteur_(descripteur), nomCache_(std::move(nomCache)) {}

// The source is left with −1 and no name, so its destructor neither closes nor unlinks what moved
// here.
FichierEnAttente::FichierEnAttente(FichierEnAttente&& autre) noexcept
    : dossier_(autre.dossier_), descripteur_(std::exchange(autre.descripteur_, -1)),
      nomCache_(std::exchange(autre.nomCache_, {})) {}

FichierEnAttente& FichierEnAttente::operator=(FichierEnAttente&& autre) noexcept {
    if (this != &autre) {
        fermer();
        dossier_ = autre.dossier_;
        descripteur_ = std::exchange(autre.descripteur_, -1);
        nomCache_ = std::exchange(autre.nomCache_, {});
    }
    return *this;
}

FichierEnAttente::~FichierEnAttente() {
    fermer();
}

// An empty nomCache_ means there is no name to remove, which is why lier and remplacer clear it
// once the file is published.
void FichierEnAttente::fermer() {
    if (!nomCache_.isEmpty()) {
        ::unlinkat(dossier_, nomCache_.constData(), 0);
        nomCache_.clear();
    }
    if (descripteur_ >= 0) {
        ::close(descripteur_);
        descripteur_ = -1;
    }
}

int FichierEnAttente::ecrire(const QByteArray& octets) {
    return EcrireTout(descripteur_, octets) ? 0 : errno;
}

int FichierEnAttente::synchroniser() {
    return ::fdatasync(descripteur_) == 0 ? 0 : errno;
}

int FichierEnAttente::lier(const QByteArray& nom) {
    if (nomCache_.isEmpty()) {
        return LierDescripteur(descripteur_, dossier_, nom);
    }
    // A hard link fails on an existing name, where a rename would replace it.
    if (::linkat(dossier_, nomCache_.constData(), dossier_, nom.constData(), 0) != 0) {
        return errno;
    }
    ::unlinkat(dossier_, nomCache_.constData(), 0);
    nomCache_.clear();
    return 0;
}

int FichierEnAttente::remplacer(const QByteArray& nom, int* tenuApres) {
    if (tenuApres) {
        *tenuApres = -1;
    }
    struct stat ancien {};
    if (::fstatat(dossier_, nom.constData(), &ancien, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(ancien.st_mode)) {
        ::fchmod(descripteur_, ancien.st_mode & 07777);
    }
    // renameat needs a source name, so a nameless file is first linked under a hidden one; a file
    // already hidden skips the loop.
    QByteArray cache = nomCache_;
    for (int essai = 0; cache.isEmpty() && essai < EssaisNomCache; ++essai) {
        const QByteArray essaye = NomCache(nom);
        const int erreur = LierDescripteur(descripteur_, dossier_, essaye);
        if (erreur == 0) {
            cache = essaye;
        } else if (erreur != EEXIST) {
            return erreur;
        }
    }
    if (cache.isEmpty()) {
        return EEXIST;
    }
    // Pris avant le renameat : le fichier remplacé reste ainsi tenu après.
    const int tenu =
        tenuApres ? ::openat(dossier_, nom.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC) : -1;
    if (::renameat(dossier_, cache.constData(), dossier_, nom.constData()) != 0) {
        const int erreur = errno;
        ::unlinkat(dossier_, cache.constData(), 0);
        // The hidden name is already gone, so fermer must not try it again.
        nomCache_.clear();
        if (tenu >= 0) {
            ::close(tenu);
        }
        return erreur;
    }
    if (tenuApres) {
        *tenuApres = tenu;
    }
    // The rename consumed the hidden name.
    nomCache_.clear();
    return 0;
}

// Inode numbers are unique only within one file system, so the device is compared too. A symbolic
// link to this file does not count.
bool FichierEnAttente::porte(const QByteArray& nom) const {
    struct stat lien {};
    struct stat moi {};
    return ::fstatat(dossier_, nom.constData(), &lien, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(descripteur_, &moi) == 0 && lien.st_dev == moi.st_dev &&
           lien.st_ino == moi.st_ino;
}
