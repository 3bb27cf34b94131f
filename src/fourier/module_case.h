#pragma once

#include <cmath>
#include <concepts>

// Module d'une case de spectre, calculé dans le type T : long double pour la phase, les
// vues et l'image ; double pour la lecture au survol, dont la valeur affichée n'a pas changé.
template <std::floating_point T> T ModuleCase(float re, float im) {
    return std::sqrt(static_cast<T>(re) * re + static_cast<T>(im) * im);
}
