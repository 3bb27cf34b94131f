/*
 * Reads the decimal separator and the date and time formats of the current C locale, then writes
 * instants with them. Both text functions go through one strftime helper, which works in local
 * time and returns an empty string when it can produce nothing.
 */
#include "common/reglages_regionaux.h"

#include <clocale>
#include <langinfo.h>
#include <vector>

namespace {

QString TexteInstant(const std::string& format, std::time_t instant) {
    std::tm local{};
    // strftime would return 0 for an empty format at every buffer size, so it is refused before
    // the loop.
    if (format.empty() || localtime_r(&instant, &local) == nullptr) {
        return {};
    }
    // strftime rend 0 quand le tampon est trop petit : on l'agrandit.
    for (std::size_t taille = 64; taille <= 4096; taille *= 2) {
        std::vector<char> tampon(taille);
        const std::size_t longueur = std::strftime(tampon.data(), taille, format.c_str(), &local);
        if (longueur > 0) {
            // strftime writes in the encoding of the locale, hence the local decoding.
            return QString::fromLocal8Bit(tampon.data(), static_cast<qsizetype>(longueur));
        }
    }
    return {};
}

} // namespace

ReglagesRegionaux LireReglagesRegionaux() {
    ReglagesRegionaux reglages;
    const QString point = QString::fromLocal8Bit(std::localeconv()->decimal_point);
    // A single QChar is kept, and an empty separator gives a point, not the comma that is the
    // default of the struct.
    reglages.separateurDecimal = point.isEmpty() ? QLatin1Char('.') : point.front();
    reglages.formatDateCourte = nl_langinfo(D_FMT);
    reglages.formatHeureLongue = nl_langinfo(T_FMT);
    return reglages;
}

QString TexteDate(const ReglagesRegionaux& reglages, std::time_t instant) {
    return TexteInstant(reglages.formatDateCourte, instant);
}

QString TexteHeure(const ReglagesRegionaux& reglages, std::time_t instant) {
    return TexteInstant(reglages.formatHeureLongue, instant);
}
