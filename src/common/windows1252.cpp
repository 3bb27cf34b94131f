#include "common/windows1252.h"

QByteArray EnWindows1252(const QString& texte) {
    return texte.toLatin1();
}
