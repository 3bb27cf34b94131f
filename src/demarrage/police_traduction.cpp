#include "demarrage/police_traduction.h"

#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

void PreparerPoliceEtTraduction() {
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    QGuiApplication::setFont(police);
    // Enfant de l'application : retirée et détruite avec elle.
    auto* traduction = new QTranslator(QCoreApplication::instance());
    if (traduction->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(traduction);
    }
}
