#include "demarrage/environnement.h"
#include "demarrage_fenetre/preparer_application.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

// Un seul QApplication pour tous les tests, sur la plate-forme « offscreen », préparée comme
// celle du programme (style, police, traduction).
int main(int argc, char** argv) {
    // SONAGRIX_PLATEFORME_TESTS=xcb (sous xvfb-run) : les tests qui le demandent, sur un
    // vrai serveur X.
    const QByteArray plateforme = qgetenv("SONAGRIX_PLATEFORME_TESTS");
    qputenv("QT_QPA_PLATFORM", plateforme.isEmpty() ? QByteArray("offscreen") : plateforme);
    PreparerRepertoireExecution();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    PreparerApplication();
    return RUN_ALL_TESTS();
}
