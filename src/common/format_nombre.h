#pragma once

#include <QChar>
#include <QString>
#include <cstddef>

// Format général des nombres : valeur arrondie à P chiffres significatifs (moitiés
// loin de zéro, sur la valeur binaire exacte), notation fixe pour −3 ≤ E ≤ P,
// scientifique sinon (« 9E-5 », « 1,2346E5 »), « 0 » pour les deux zéros.
QString FormatNombre(double valeur, int P, QChar separateurDecimal);

// Taille qui suffit au texte de FormatNombre pour tout P (767 chiffres exacts au plus).
inline constexpr std::size_t TailleTexteNombre = 800;

// Le même texte, en octets, le séparateur décimal donné en un octet : écrit dans sortie
// (TailleTexteNombre octets, ou P + 8 quand P ≤ 17) et rend la longueur écrite.
std::size_t EcrireNombre(double valeur, int P, char separateurDecimal, char* sortie);
