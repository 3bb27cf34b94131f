// Plancher d'une exécution CSV seule qui remplace sa sortie, sans Qt ni analyse : lire tout le
// signal sans le garder, puis écrire les octets d'un CSV déjà fait comme le fait la forme à un
// signal (fichier sans nom dans le dossier, fsync, lien vers un nom caché, renommage par-dessus
// l'ancien). Usage : plancher_csv_seul SIGNAL CSV_MODELE SORTIE (SORTIE dans le dossier courant).
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Lit tout le fichier par tampons de 64 Kio ; garde ses octets seulement si octets est donné.
bool LireTout(const char* chemin, std::vector<char>* octets) {
    const int fd = open(chemin, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    static char tampon[64 * 1024];
    ssize_t lus = 0;
    while ((lus = read(fd, tampon, sizeof tampon)) > 0) {
        if (octets != nullptr) {
            octets->insert(octets->end(), tampon, tampon + lus);
        }
    }
    close(fd);
    return lus == 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char> csv;
    if (argc != 4 || !LireTout(argv[1], nullptr) || !LireTout(argv[2], &csv)) {
        std::fputs("usage : plancher_csv_seul SIGNAL CSV_MODELE SORTIE\n", stderr);
        return 2;
    }
    const int fd = open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, csv.data(), csv.size()) != static_cast<ssize_t>(csv.size()) ||
        fsync(fd) != 0) {
        std::perror("plancher_csv_seul");
        return 1;
    }
    const std::string source = "/proc/self/fd/" + std::to_string(fd);
    const std::string cache = std::string(".") + argv[3] + "." + std::to_string(getpid());
    if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, cache.c_str(), AT_SYMLINK_FOLLOW) != 0 ||
        rename(cache.c_str(), argv[3]) != 0) {
        std::perror("plancher_csv_seul");
        return 1;
    }
    close(fd);
    return 0;
}
