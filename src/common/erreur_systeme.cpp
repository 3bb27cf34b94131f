#include "common/erreur_systeme.h"

#include <cerrno>

QString TexteErreurSysteme(int numeroErreur) {
    return numeroErreur == ENOENT ? QStringLiteral("Fichier introuvable")
                                  : QStringLiteral("Accès au fichier refusé");
}
