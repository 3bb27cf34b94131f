#include "lot/liste_signaux.h"

#include "common/erreur_systeme.h"
#include "common/nom_systeme.h"

#include <QByteArray>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Tout le contenu du descripteur ; faux et errno en cas d'échec.
bool LireTout(int descripteur, QByteArray& octets) {
    std::array<char, 64 * 1024> tampon;
    for (;;) {
        const ssize_t lus = ::read(descripteur, tampon.data(), tampon.size());
        if (lus < 0 && errno == EINTR) {
            continue;
        }
        if (lus < 0) {
            return false;
        }
        if (lus == 0) {
            return true;
        }
        octets.append(tampon.data(), lus);
    }
}

} // namespace

std::optional<QStringList> LireListeSignaux(const QString& chemin, QString& erreur) {
    const bool entree = chemin == QLatin1String("-");
    int descripteur = STDIN_FILENO;
    if (!entree) {
        do {
            descripteur = ::open(OctetsDuNom(chemin).constData(), O_RDONLY | O_CLOEXEC);
        } while (descripteur < 0 && errno == EINTR);
        if (descripteur < 0) {
            erreur = TexteErreurSysteme(errno);
            return std::nullopt;
        }
    }
    QByteArray octets;
    const bool lu = LireTout(descripteur, octets);
    const int numeroErreur = errno;
    if (!entree) {
        ::close(descripteur);
    }
    if (!lu) {
        // Un dossier donné pour liste : le dire, plutôt qu'un accès refusé.
        erreur = numeroErreur == EISDIR
                     ? QStringLiteral("c'est un dossier, pas un fichier de chemins")
                     : TexteErreurSysteme(numeroErreur);
        return std::nullopt;
    }
    QStringList signaux;
    int numero = 0;
    for (QByteArray& ligne : octets.split('\n')) {
        ++numero;
        if (ligne.endsWith('\r')) {
            ligne.chop(1);
        }
        if (ligne.trimmed().isEmpty()) {
            continue; // ligne vide ou de blancs
        }
        // Le système arrête un nom à l'octet nul : la ligne désignerait un autre fichier.
        if (ligne.contains('\0')) {
            erreur =
                QStringLiteral("ligne %1 : un chemin ne peut pas contenir d'octet nul").arg(numero);
            return std::nullopt;
        }
        // Les octets de la ligne, tels quels : un nom qui n'est pas de l'UTF-8 y est porté.
        signaux << NomDesOctets(ligne);
    }
    return signaux;
}
