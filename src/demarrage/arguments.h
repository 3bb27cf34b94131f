#pragma once

#include <QStringList>

// Les arguments du programme, sans son nom, tirés d'argv comme des noms de fichiers : les
// octets qui ne sont pas de l'UTF-8 y sont portés (NomDesOctets), rien n'est perdu.
QStringList ArgumentsDuProgramme(int argc, char** argv);
