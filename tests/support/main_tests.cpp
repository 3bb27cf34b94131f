#include "demarrage/environnement.h"
#include "demarrage_fenetre/preparer_application.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

// Un seul QApplication pour tous les tests, sur la plate-forme « offscreen », préparée comme
// celle du programme (style, police, traduction).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparerRepertoireExecution();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    PreparerApplication();
    return RUN_ALL_TESTS();
}
