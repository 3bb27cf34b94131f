#include "common/erreur_systeme.h"

#include "common/erreur_signalee.h"

#include <cerrno>

QString TexteErreurSysteme(int numeroErreur) {
    switch (numeroErreur) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Fichier introuvable");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return QStringLiteral("Accès au fichier refusé");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Espace disque insuffisant");
    case EIO:
        return QStringLiteral("Erreur d'entrée/sortie");
    case ENAMETOOLONG:
        return QStringLiteral("Nom de fichier trop long");
    default:
        return QStringLiteral("Erreur système ") + QString::number(numeroErreur);
    }
}

void Echec(int numeroErreur) {
    // Un appel de Qt manqué peut laisser errno à zéro : l'échec reste une erreur d'entrée-sortie.
    throw ErreurSignalee(TexteErreurSysteme(numeroErreur != 0 ? numeroErreur : EIO));
}
