#include "demarrage_fenetre/preparer_application.h"

#include <QApplication>

void PreparerApplication() {
    QApplication::setStyle(QStringLiteral("Windows"));
    PreparerPoliceEtTraduction();
}
