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
#include <cstdio>

namespace {

bool affichageDisponible() {
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (!plateforme.isEmpty() && !plateforme.startsWith("xcb") &&
        !plateforme.startsWith("wayland")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv) {
    if (!affichageDisponible()) {
        std::fputs("Sonagrix : aucun affichage graphique n'est disponible (variable DISPLAY "
                   "vide). Lancez le programme dans une session graphique.\n",
                   stderr);
        return 1;
    }
    PreparerRepertoireExecution();
    QApplication application(argc, argv); // appelle setlocale(LC_ALL, "")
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
