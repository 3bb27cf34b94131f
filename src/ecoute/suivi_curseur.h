#pragma once

#include <cstdint>
#include <optional>

// Le curseur d'écoute sur une vue temporelle qui montre les trames debutVue + 1 à
// debutVue + 1 + largeur, la trame debutVue + 1 + k dans la colonne 10 + k.

// Colonne de la trame, ou rien quand la vue ne la montre pas.
std::optional<int> ColonneCurseur(int32_t trame, int32_t debutVue, int32_t largeur);

// Nouveau décalage de la vue quand la trame en est sortie : la trame vient au bord gauche,
// sans dépasser le défilement permis (0 à maximum). Rien quand la vue la montre déjà.
std::optional<int32_t> DefilementPourCurseur(int32_t trame, int32_t debutVue, int32_t largeur,
                                             int32_t maximum);
