#include "demarrage_fenetre/reglages_boites_fichiers.h"

#include <QSettings>

QString IsolerReglagesDesBoitesDeFichiers() {
    // Un chemin où rien ne peut être créé (/dev/null n'est pas un dossier) : Qt n'y lit rien,
    // n'y écrit rien et n'y prend aucun verrou, sans attendre ; et aucun dossier n'est laissé
    // derrière un programme arrêté brutalement, comme le ferait un dossier temporaire.
    const QString chemin = QStringLiteral("/dev/null/sonagrix-sans-reglages");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, chemin);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, chemin);
    return chemin;
}
