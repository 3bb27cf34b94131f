#pragma once

// Le π du programme : la constante décimale à huit décimales, en précision étendue. La
// transformée, la phase, les vues et l'image en dépendent bit pour bit.
inline constexpr long double PiProgramme = 3.14159265L;

// Rangée en double, c'est exactement le littéral décimal en double (défaut de la phase).
static_assert(static_cast<double>(PiProgramme) == 3.14159265);
