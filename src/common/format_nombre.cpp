#include "common/format_nombre.h"

QString FormatNombre(double, int, QChar) {
    return {};
}
