#pragma once

#include <cstdint>
#include <optional>

// Le curseur d'écoute sur une vue temporelle de décalage debutVue, à k trames par colonne
// (1 sans zoom) : la colonne c (0 à largeur, à x = 10 + c) montre les trames
// debutVue + 1 + c·k à debutVue + (c + 1)·k.

// Colonne (x) de la trame, ou rien quand la vue ne la montre pas.
std::optional<int> ColonneCurseur(int32_t trame, int32_t debutVue, int32_t largeur, int32_t k);

// Nouveau décalage de la vue quand la trame en est sortie : la trame vient au bord gauche,
// sans dépasser le défilement permis (0 à maximum). Rien quand la vue la montre déjà.
std::optional<int32_t> DefilementPourCurseur(int32_t trame, int32_t debutVue, int32_t largeur,
                                             int32_t k, int32_t maximum);
