#include "app/emplacement_aide.h"

#include <QDir>
#include <QFileInfo>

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
        if (QFileInfo(chemin).isFile()) {
            return chemin;
        }
    }
    return {};
}
