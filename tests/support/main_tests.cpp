#include "app/environnement.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

// Un seul QApplication pour tous les tests, sur la plate-forme « offscreen ».
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparerRepertoireExecution();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    return RUN_ALL_TESTS();
}
