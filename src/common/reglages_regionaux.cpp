#include "common/reglages_regionaux.h"

ReglagesRegionaux LireReglagesRegionaux() {
    return {};
}
QString TexteDate(const ReglagesRegionaux&, std::time_t) {
    return {};
}
QString TexteHeure(const ReglagesRegionaux&, std::time_t) {
    return {};
}
