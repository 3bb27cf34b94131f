#include "demarrage/arguments.h"

#include <QFile>

QStringList ArgumentsDuProgramme(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QFile::decodeName(argv[i]);
    }
    return arguments;
}
