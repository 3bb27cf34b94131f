#include "ecoute/suivi_curseur.h"

#include <algorithm>

std::optional<int> ColonneCurseur(int32_t trame, int32_t debutVue, int32_t largeur,
                                  int32_t trames) {
    const int64_t decalage = int64_t{trame} - debutVue - 1;
    const int64_t k = decalage < 0 ? -1 : decalage / std::max(trames, 1);
    if (k < 0 || k > largeur) {
        return std::nullopt;
    }
    return static_cast<int>(10 + k);
}

std::optional<int32_t> DefilementPourCurseur(int32_t trame, int32_t debutVue, int32_t largeur,
                                             int32_t maximum, int32_t trames) {
    if (ColonneCurseur(trame, debutVue, largeur, trames)) {
        return std::nullopt;
    }
    const int32_t voulu = std::clamp<int32_t>(trame - 1, 0, std::max(maximum, 0));
    if (voulu == debutVue) {
        return std::nullopt;
    }
    return voulu;
}
