/*
 * Sets the font of the whole application and installs the French translation of Qt's own texts.
 */
#include "demarrage/police_traduction.h"

#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

void PreparerPoliceEtTraduction() {
    QGuiApplication::setFont(PoliceDuProgramme());
    // Enfant de l'application : retirée et détruite avec elle.
    auto* traduction = new QTranslator(QCoreApplication::instance());
    // A translation file that can't be loaded is not an error: Qt's texts just stay untranslated.
    if (traduction->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(traduction);
    }
}

QFont PoliceDuProgramme() {
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    return police;
}
