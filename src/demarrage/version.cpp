/*
 * Builds the version text from the program name and the SONAGRIX_VERSION literal.
 */
#include "demarrage/version.h"

QString TexteVersion(const QString& programme) {
    return programme + QStringLiteral(" " SONAGRIX_VERSION "\n") +
           QStringLiteral("Spectre des sons courts enregistrés en WAVE PCM.\n");
}
