#include "demarrage_fenetre/reglages_boites_fichiers.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

QString IsolerReglagesDesBoitesDeFichiers() {
    static QTemporaryDir dossier(QDir::tempPath() + QStringLiteral("/sonagrix-reglages-XXXXXX"));
    if (!dossier.isValid()) {
        return {};
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier.path());
    return dossier.path();
}
