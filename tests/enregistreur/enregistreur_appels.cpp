// Bibliothèque chargée par LD_PRELOAD dans sonagrix-lot : note dans le fichier
// SONAGRIX_ENREGISTREUR les appels qui décident de la durabilité des sorties (ouverture d'un
// fichier en attente, écriture, syncfs, fsync, fdatasync, linkat, renameat), un par ligne,
// numérotés dans l'ordre où ils ont eu lieu ; et fabrique des fautes à la demande :
//   SONAGRIX_FAUTE_SYNCFS=n      syncfs échoue avec le numéro d'erreur n
//   SONAGRIX_FAUTE_ECRITURE=k    les écritures dans les fichiers en attente échouent (ENOSPC)
//                                à partir de la k-ième
//   SONAGRIX_FAUTE_TMPFILE=1     O_TMPFILE refusé (EOPNOTSUPP), comme sur certains systèmes
//   SONAGRIX_PRENDRE_NOM=nom     juste avant le linkat d'un fichier vers ce nom, un autre
//                                « programme » crée un fichier de ce nom
// Avec SONAGRIX_CARTE=fichier, la liste des correspondances du processus (/proc/self/maps)
// y est copiée à sa sortie : les bibliothèques qu'il a chargées, dlopen compris.
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<long> Numero{0};
std::atomic<long> EcrituresSansNom{0};
std::mutex VerrouSansNom;
bool SansNom[65536]; // descripteurs des fichiers en attente

template <typename F> F Suivante(const char* nom) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

int EntierEnv(const char* nom) {
    const char* texte = std::getenv(nom);
    return texte ? std::atoi(texte) : 0;
}

// Une ligne « numéro opération arguments », écrite d'un seul appel (le fichier est en ajout).
void Noter(const char* format, ...) {
    static const char* chemin = std::getenv("SONAGRIX_ENREGISTREUR");
    if (!chemin) {
        return;
    }
    char ligne[1024];
    int n = std::snprintf(ligne, sizeof ligne, "%ld ", Numero.fetch_add(1));
    va_list args;
    va_start(args, format);
    n += std::vsnprintf(ligne + n, sizeof ligne - static_cast<size_t>(n), format, args);
    va_end(args);
    if (n >= static_cast<int>(sizeof ligne) - 1) {
        n = sizeof ligne - 2;
    }
    ligne[n++] = '\n';
    const int fd = static_cast<int>(
        syscall(SYS_openat, AT_FDCWD, chemin, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (fd >= 0) {
        syscall(SYS_write, fd, ligne, n);
        syscall(SYS_close, fd);
    }
}

bool EstSansNom(int fd) {
    const std::lock_guard verrou(VerrouSansNom);
    return fd >= 0 && fd < 65536 && SansNom[fd];
}

void Marquer(int fd, bool sansNom) {
    const std::lock_guard verrou(VerrouSansNom);
    if (fd >= 0 && fd < 65536) {
        SansNom[fd] = sansNom;
    }
}

// Suit les fichiers en attente : sans nom (O_TMPFILE), ou cachés et créés exprès (O_EXCL,
// nom commençant par un point) quand O_TMPFILE manque.
int Ouvert(int fd, int flags, const char* chemin) {
    if (fd < 0) {
        return fd;
    }
    const bool sansNom = (flags & O_TMPFILE) == O_TMPFILE;
    const char* barre = std::strrchr(chemin, '/');
    const char* nom = barre ? barre + 1 : chemin;
    const bool cache = !sansNom && (flags & O_EXCL) != 0 && nom[0] == '.';
    Marquer(fd, sansNom || cache);
    if (sansNom) {
        Noter("tmpfile %d", fd);
    } else if (cache) {
        Noter("cache %d %s", fd, nom);
    }
    return fd;
}

bool RefuserTmpfile(int flags) {
    if ((flags & O_TMPFILE) == O_TMPFILE && EntierEnv("SONAGRIX_FAUTE_TMPFILE") != 0) {
        errno = EOPNOTSUPP;
        return true;
    }
    return false;
}

using OpenatF = int (*)(int, const char*, int, ...);

int OuvrirA(const char* nom, int dirfd, const char* chemin, int flags, mode_t mode) {
    if (RefuserTmpfile(flags)) {
        return -1;
    }
    static const OpenatF suivante = Suivante<OpenatF>(nom);
    return Ouvert(suivante(dirfd, chemin, flags, mode), flags, chemin);
}

mode_t Mode(int flags, va_list args) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
}

// Le descripteur d'origine d'un linkat : AT_EMPTY_PATH ou /proc/self/fd/N.
int Origine(int dirfd, const char* chemin, int flags) {
    if ((flags & AT_EMPTY_PATH) != 0 && chemin[0] == '\0') {
        return dirfd;
    }
    constexpr const char* Proc = "/proc/self/fd/";
    if (std::strncmp(chemin, Proc, std::strlen(Proc)) == 0) {
        return std::atoi(chemin + std::strlen(Proc));
    }
    return -1;
}

// Le nom pris par un autre écrivain, juste avant le lien : une seule fois.
void PrendreNom(int dirfd, const char* nom) {
    static std::atomic<bool> pris{false};
    const char* cible = std::getenv("SONAGRIX_PRENDRE_NOM");
    if (cible && std::strcmp(cible, nom) == 0 && !pris.exchange(true)) {
        const int fd = static_cast<int>(
            syscall(SYS_openat, dirfd, nom, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (fd >= 0) {
            syscall(SYS_write, fd, "autre", 5);
            syscall(SYS_close, fd);
        }
    }
}

// À la sortie du processus : ce qu'il a chargé.
__attribute__((destructor)) void CopierCarte() {
    const char* chemin = std::getenv("SONAGRIX_CARTE");
    if (!chemin) {
        return;
    }
    const int source =
        static_cast<int>(syscall(SYS_openat, AT_FDCWD, "/proc/self/maps", O_RDONLY | O_CLOEXEC));
    const int cible = static_cast<int>(
        syscall(SYS_openat, AT_FDCWD, chemin, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    char tampon[65536];
    for (long lus; source >= 0 && cible >= 0 &&
                   (lus = syscall(SYS_read, source, tampon, sizeof tampon)) > 0;) {
        syscall(SYS_write, cible, tampon, lus);
    }
    syscall(SYS_close, source);
    syscall(SYS_close, cible);
}

} // namespace

extern "C" {

int open(const char* chemin, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = Mode(flags, args);
    va_end(args);
    return OuvrirA("openat", AT_FDCWD, chemin, flags, mode);
}

int open64(const char* chemin, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = Mode(flags, args);
    va_end(args);
    return OuvrirA("openat64", AT_FDCWD, chemin, flags, mode);
}

int openat(int dirfd, const char* chemin, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = Mode(flags, args);
    va_end(args);
    return OuvrirA("openat", dirfd, chemin, flags, mode);
}

int openat64(int dirfd, const char* chemin, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = Mode(flags, args);
    va_end(args);
    return OuvrirA("openat64", dirfd, chemin, flags, mode);
}

ssize_t write(int fd, const void* octets, size_t n) {
    static const auto suivante = Suivante<ssize_t (*)(int, const void*, size_t)>("write");
    if (EstSansNom(fd)) {
        const int seuil = EntierEnv("SONAGRIX_FAUTE_ECRITURE");
        if (seuil > 0 && EcrituresSansNom.fetch_add(1) + 1 >= seuil) {
            Noter("write-echec %d", fd);
            errno = ENOSPC;
            return -1;
        }
        const ssize_t ecrits = suivante(fd, octets, n);
        Noter("write %d %zd", fd, ecrits);
        return ecrits;
    }
    return suivante(fd, octets, n);
}

int close(int fd) {
    static const auto suivante = Suivante<int (*)(int)>("close");
    Marquer(fd, false);
    return suivante(fd);
}

int syncfs(int fd) {
    static const auto suivante = Suivante<int (*)(int)>("syncfs");
    if (const int erreur = EntierEnv("SONAGRIX_FAUTE_SYNCFS"); erreur != 0) {
        Noter("syncfs-echec %d", fd);
        errno = erreur;
        return -1;
    }
    const int r = suivante(fd);
    Noter("syncfs %d %d", fd, r);
    return r;
}

int fsync(int fd) {
    static const auto suivante = Suivante<int (*)(int)>("fsync");
    const int r = suivante(fd);
    Noter("fsync %d %d", fd, r);
    return r;
}

int fdatasync(int fd) {
    static const auto suivante = Suivante<int (*)(int)>("fdatasync");
    const int r = suivante(fd);
    Noter("fdatasync %d %d", fd, r);
    return r;
}

int linkat(int ancienDossier, const char* ancien, int nouveauDossier, const char* nouveau,
           int flags) {
    static const auto suivante =
        Suivante<int (*)(int, const char*, int, const char*, int)>("linkat");
    PrendreNom(nouveauDossier, nouveau);
    const int r = suivante(ancienDossier, ancien, nouveauDossier, nouveau, flags);
    const int erreur = errno;
    Noter("linkat %d %s %s %d", Origine(ancienDossier, ancien, flags),
          Origine(ancienDossier, ancien, flags) < 0 ? ancien : "-", nouveau, r == 0 ? 0 : erreur);
    errno = erreur;
    return r;
}

int renameat(int ancienDossier, const char* ancien, int nouveauDossier, const char* nouveau) {
    static const auto suivante = Suivante<int (*)(int, const char*, int, const char*)>("renameat");
    const int r = suivante(ancienDossier, ancien, nouveauDossier, nouveau);
    const int erreur = errno;
    Noter("renameat %s %s %d", ancien, nouveau, r == 0 ? 0 : erreur);
    errno = erreur;
    return r;
}
}
