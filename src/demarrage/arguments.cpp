/*
 * Passes each argv entry after the first through NomDesOctets, keeping their order.
 */
#include "demarrage/arguments.h"

#include "common/nom_systeme.h"

QStringList ArgumentsDuProgramme(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << NomDesOctets(argv[i]);
    }
    return arguments;
}
