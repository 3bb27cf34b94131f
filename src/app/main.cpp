#include "app/affichage.h"
#include "app/environnement.h"
#include "app/programme.h"
#include "mainwindow/dialogues_qt.h"
#include "mainwindow/tsonagrix.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    if (!AffichageDisponible()) {
        return 1;
    }
    PreparerRepertoireExecution();
    DebutOuvertureAffichage();
    QApplication application(argc, argv); // appelle setlocale(LC_ALL, "")
    FinOuvertureAffichage();
    // Style classique : titres des groupes sur leur cadre, reliefs des panneaux.
    QApplication::setStyle(QStringLiteral("Windows"));
    // Même police partout, menus et boîtes compris.
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    QApplication::setFont(police);
    QTranslator traduction;
    if (traduction.load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&traduction);
    }
    DialoguesQt dialogues;
    Programme programme(dialogues, QDir::currentPath(), LireReglagesRegionaux());
    dialogues.definirParent(&programme.sonagrix());
    programme.sonagrix().show();
    return QApplication::exec();
}
