// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/lecture_sonagramme.h"

#include "common/format_nombre.h"
#include "sonagramme/geometrie_sonagramme.h"

#include <cmath>

QString SurvolSonagramme(const std::optional<PointSonagramme>& point, QChar separateurDecimal) {
    if (!point) {
        return {};
    }
    // Le niveau au dixième de décibel : assez pour lire une raie, sans bruit de chiffres.
    const double niveau = std::round(point->niveau * 10) / 10;
    return QStringLiteral("Canal %1 : %2 s ; %3 Hz ; %4 dB")
        .arg(point->voie + 1)
        .arg(FormatNombre(point->temps, 5, separateurDecimal),
             FormatNombre(point->frequence, 7, separateurDecimal),
             FormatNombre(niveau, 7, separateurDecimal));
}
