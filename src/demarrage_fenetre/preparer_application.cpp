/*
 * Sets the widget style, then leaves the other settings to two shared functions.
 */
#include "demarrage_fenetre/preparer_application.h"

#include "demarrage_fenetre/reglages_boites_fichiers.h"

#include <QApplication>

void PreparerApplication() {
    QApplication::setStyle(QStringLiteral("Windows"));
    IsolerReglagesDesBoitesDeFichiers();
    PreparerPoliceEtTraduction();
}
