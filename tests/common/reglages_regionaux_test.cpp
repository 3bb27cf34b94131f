/*
 * Checks that the regional settings follow the C library's locale for the decimal separator and
 * for date and time texts. Each test installs a process-wide locale through a guard object,
 * obtains settings, then formats an instant built from local calendar fields. The guard has to
 * outlive the formatting calls, because it puts the earlier locale back when destroyed.
 */
#include "common/reglages_regionaux.h"

#include <clocale>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace {

// Installe une locale le temps d'un test et rend la précédente ensuite.
class LocaleTemporaire {
public:
    // A null name only queries the locale. The answer is copied into a string because the next
    // setlocale call may overwrite the C library's buffer.
    explicit LocaleTemporaire(const char* nom) : precedente_(std::setlocale(LC_ALL, nullptr)) {
        // An unknown locale gives null and leaves the current one in place, hence the skip in the
        // French tests.
        reussi_ = std::setlocale(LC_ALL, nom) != nullptr;
    }
    ~LocaleTemporaire() { std::setlocale(LC_ALL, precedente_.c_str()); }
    bool reussi() const { return reussi_; }

private:
    std::string precedente_;
    bool reussi_ = false;
};

std::time_t InstantLocal(int annee, int mois, int jour, int heure, int minute, int seconde) {
    std::tm champs{};
    // tm_year counts from 1900 and tm_mon from 0: December 2024 becomes 124 and 11.
    champs.tm_year = annee - 1900;
    champs.tm_mon = mois - 1;
    champs.tm_mday = jour;
    champs.tm_hour = heure;
    champs.tm_min = minute;
    champs.tm_sec = seconde;
    // A negative value lets mktime decide whether summer time applies on that date.
    champs.tm_isdst = -1;
    return std::mktime(&champs);
}

} // namespace

TEST(ReglagesRegionaux, LocaleFrancaise) {
    LocaleTemporaire locale("fr_FR.UTF-8");
    if (!locale.reussi()) {
        GTEST_SKIP() << "locale fr_FR.UTF-8 absente";
    }
    const ReglagesRegionaux reglages = LireReglagesRegionaux();
    EXPECT_EQ(reglages.separateurDecimal, QLatin1Char(','));
    const std::time_t instant = InstantLocal(2024, 12, 21, 14, 5, 9);
    EXPECT_EQ(TexteDate(reglages, instant), QStringLiteral("21/12/2024"));
    EXPECT_EQ(TexteHeure(reglages, instant), QStringLiteral("14:05:09"));
}

TEST(ReglagesRegionaux, LocaleC) {
    LocaleTemporaire locale("C");
    const ReglagesRegionaux reglages = LireReglagesRegionaux();
    EXPECT_EQ(reglages.separateurDecimal, QLatin1Char('.'));
    const std::time_t instant = InstantLocal(2024, 3, 7, 9, 5, 0);
    EXPECT_EQ(TexteDate(reglages, instant), QStringLiteral("03/07/24"));
    EXPECT_EQ(TexteHeure(reglages, instant), QStringLiteral("09:05:00"));
}

TEST(ReglagesRegionaux, TexteNonAsciiEtFormatLong) {
    LocaleTemporaire locale("fr_FR.UTF-8");
    if (!locale.reussi()) {
        GTEST_SKIP() << "locale fr_FR.UTF-8 absente";
    }
    ReglagesRegionaux reglages;
    // The result has 308 characters and 309 bytes in UTF-8, since é takes two.
    reglages.formatDateCourte = "%B " + std::string(300, '-');
    const QString texte = TexteDate(reglages, InstantLocal(2024, 2, 1, 12, 0, 0));
    EXPECT_EQ(texte, QStringLiteral("février ") + QString(300, QLatin1Char('-')));
}
