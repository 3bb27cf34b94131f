#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

// Un seul QApplication pour tous les tests, sur la plate-forme « offscreen ».
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString rep = QDir::tempPath() + QStringLiteral("/sonagrix-xdg");
        QDir().mkpath(rep);
        QFile::setPermissions(rep, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", rep.toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    return RUN_ALL_TESTS();
}
