#include "demarrage/environnement.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Un vrai dossier (pas un lien), à l'utilisateur, que lui seul peut lire et écrire.
bool EstPrive(const QByteArray& chemin) {
    struct stat infos {};
    return ::lstat(chemin.constData(), &infos) == 0 && S_ISDIR(infos.st_mode) &&
           infos.st_uid == ::geteuid() && (infos.st_mode & 07777) == 0700;
}

} // namespace

QString RepertoireExecutionPrive(const QString& dossierTemporaire) {
    const QByteArray base =
        QFile::encodeName(dossierTemporaire) + "/sonagrix-xdg-" + QByteArray::number(::geteuid());
    if (::mkdir(base.constData(), 0700) == 0) {
        ::chmod(base.constData(), 0700); // le masque de création a pu en retirer
    }
    if (EstPrive(base)) {
        return QFile::decodeName(base);
    }
    // Jamais le dossier qu'un autre a préparé : un neuf, que mkdtemp crée en 0700.
    QByteArray modele = base + "-XXXXXX";
    if (::mkdtemp(modele.data()) == nullptr) {
        return {};
    }
    return QFile::decodeName(modele);
}

void PreparerRepertoireExecution() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const QString rep = RepertoireExecutionPrive(QDir::tempPath());
    if (!rep.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(rep));
    }
}
