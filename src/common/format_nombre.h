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

// Les n nombres de valeurs, chacun suivi de l'octet fins[i] (« ; » d'un CSV), à la suite :
// les mêmes octets qu'EcrireNombre nombre par nombre, en plus rapide. Écrit dans sortie
// (n × (P + 9) octets, ou n × (TailleTexteNombre + 1) quand P > 17) et rend la longueur.
std::size_t EcrireNombres(const double* valeurs, const char* fins, std::size_t n, int P,
                          char separateurDecimal, char* sortie);
