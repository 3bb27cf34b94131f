/*
 * Places the playback cursor on a time view and works out the scroll that brings it back into
 * sight.
 */
#include "ecoute/suivi_curseur.h"

#include <algorithm>

std::optional<int> ColonneCurseur(int32_t trame, int32_t debutVue, int32_t largeur, int32_t k) {
    // Widened to 64 bits so the subtraction cannot overflow. With debutVue 100 and k 4, frame 109
    // gives 8, so column 2 and x = 12.
    const int64_t decalage = int64_t{trame} - debutVue - 1;
    if (decalage < 0 || k < 1) {
        return std::nullopt;
    }
    const int64_t c = decalage / k;
    if (c > largeur) {
        return std::nullopt;
    }
    return static_cast<int>(10 + c);
}

std::optional<int32_t> DefilementPourCurseur(int32_t trame, int32_t debutVue, int32_t largeur,
                                             int32_t k, int32_t maximum) {
    if (ColonneCurseur(trame, debutVue, largeur, k)) {
        return std::nullopt;
    }
    const int32_t voulu = std::clamp<int32_t>(trame - 1, 0, std::max(maximum, 0));
    if (voulu == debutVue) {
        return std::nullopt;
    }
    return voulu;
}
