#pragma once

// Plate-forme des mesures de fenêtres : offscreen par défaut ; QT_QPA_PLATFORM=xcb (sous
// xvfb-run) mesure ce que coûte un vrai serveur X, dont chaque aller-retour compte.
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <benchmark/benchmark.h>

inline void PreparerPlateformeBanc() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString rep = QDir::tempPath() + QStringLiteral("/sonagrix-xdg-bench");
        QDir().mkpath(rep);
        QFile::setPermissions(rep, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", rep.toLocal8Bit());
    }
}

// Sous X, une fenêtre n'est peinte qu'une fois exposée : sans cela, les repeintures
// mesurées ne coûteraient rien.
inline void AttendreExposition(QWidget& fenetre) {
    fenetre.show();
    QElapsedTimer chrono;
    chrono.start();
    while (!(fenetre.windowHandle() && fenetre.windowHandle()->isExposed()) &&
           chrono.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

// Mesures d'une fenêtre : l'application Qt au style Windows, puis un Banc dont enregistrer
// inscrit les mesures. Le banc (fenêtre comprise) disparaît avant l'application Qt.
template <class Banc, class Enregistrer>
int LancerMesuresFenetre(int argc, char** argv, Enregistrer enregistrer) {
    PreparerPlateformeBanc();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    benchmark::Initialize(&argc, argv);
    {
        Banc banc;
        enregistrer(banc);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
