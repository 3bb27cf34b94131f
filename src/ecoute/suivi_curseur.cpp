#include "ecoute/suivi_curseur.h"

#include <algorithm>

std::optional<int> ColonneCurseur(int32_t trame, int32_t debutVue, int32_t largeur) {
    const int64_t k = int64_t{trame} - debutVue - 1;
    if (k < 0 || k > largeur) {
        return std::nullopt;
    }
    return static_cast<int>(10 + k);
}

std::optional<int32_t> DefilementPourCurseur(int32_t trame, int32_t debutVue, int32_t largeur,
                                             int32_t maximum) {
    if (ColonneCurseur(trame, debutVue, largeur)) {
        return std::nullopt;
    }
    const int32_t voulu = std::clamp<int32_t>(trame - 1, 0, std::max(maximum, 0));
    if (voulu == debutVue) {
        return std::nullopt;
    }
    return voulu;
}
