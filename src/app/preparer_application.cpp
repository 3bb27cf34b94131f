/*
 * Applies the application-wide widget style before the shared font and translation setup.
 */
#include "app/preparer_application.h"

#include <QApplication>

void PreparerApplication() {
    QApplication::setStyle(QStringLiteral("Windows"));
    PreparerPoliceEtTraduction();
}
