#pragma once

#include <cstdint>
#include <vector>

// Rééchantillonnage par libsamplerate (convertisseur à sinus cardinal, qualité moyenne) d'un
// signal entrelacé de voies voies, valeurs en virgule flottante, de frequenceSource à
// frequenceCible Hz. Rend les trames cible entrelacées ; vide si la conversion échoue.
std::vector<float> Reechantillonner(const std::vector<float>& entrelace, int voies,
                                    int frequenceSource, int frequenceCible);
