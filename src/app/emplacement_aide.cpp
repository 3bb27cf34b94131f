#include "app/emplacement_aide.h"

#include "common/nom_systeme.h"

#include <QDir>
#include <sys/stat.h>

QStringList DossiersAideInstallee(const QString& dossierExecutable) {
    const QDir dossier(dossierExecutable);
    // Dossier des données installées vu depuis celui des programmes (GNUInstallDirs).
    return {QDir::cleanPath(dossier.filePath(QStringLiteral(SONAGRIX_AIDE_INSTALLEE))),
            QDir::cleanPath(dossier.filePath(QStringLiteral("exemples"))),
            QDir::cleanPath(dossierExecutable)};
}

QString TrouverFichierAide(const QString& repDepart, const QStringList& dossiersSecours) {
    QStringList dossiers{repDepart};
    dossiers << dossiersSecours;
    for (const QString& dossier : dossiers) {
        if (dossier.isEmpty()) {
            continue;
        }
        const QString chemin = dossier + QLatin1Char('/') + QLatin1String(NomFichierAide);
        // Par ses octets : le dossier de départ peut porter un nom qui n'est pas de l'UTF-8.
        struct stat infos {};
        if (::stat(OctetsDuNom(chemin).constData(), &infos) == 0 && S_ISREG(infos.st_mode)) {
            return chemin;
        }
    }
    return {};
}
