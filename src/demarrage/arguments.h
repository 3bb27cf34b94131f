#pragma once

#include <QStringList>

// Les arguments du programme, sans son nom, décodés comme des noms de fichiers.
QStringList ArgumentsDuProgramme(int argc, char** argv);
