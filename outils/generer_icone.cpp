// Écrit l'icône 32 × 32 de la fenêtre principale en PNG, pour l'entrée du bureau : le
// bureau montre ainsi la même icône que la barre de titre.
// Usage : generer_icone FICHIER.png
#include "mainwindow/icone.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage : generer_icone FICHIER.png\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // aucun affichage pendant la construction
    QTemporaryDir execution;                 // évite l'avertissement de Qt sans XDG_RUNTIME_DIR
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", execution.path().toLocal8Bit());
    }
    QGuiApplication application(argc, argv);
    if (!IconeSonagrix().pixmap(32, 32).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "generer_icone : impossible d'écrire %s\n", argv[1]);
        return 1;
    }
    return 0;
}
