#include "app/environnement.h"
#include "app/preparer_application.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

// Un seul QApplication pour tous les tests, sur la plate-forme « offscreen » (ou celle que
// nomme SONAGRIX_PLATEFORME_TESTS, « xcb » pour un vrai affichage), préparée comme celle du
// programme (style, police, traduction).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("SONAGRIX_PLATEFORME_TESTS").isEmpty()
                                   ? QByteArray("offscreen")
                                   : qgetenv("SONAGRIX_PLATEFORME_TESTS"));
    PreparerRepertoireExecution();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    PreparerApplication();
    return RUN_ALL_TESTS();
}
