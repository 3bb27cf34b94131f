#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Minimum et maximum d'une suite de trames.
struct MinMax {
    int32_t min = 0;
    int32_t max = 0;
};

// Pyramide des minimums et maximums d'un canal par blocs de 16, 32, 64… trames alignés sur
// la trame 1, bâtie une fois par signal lu : le min et le max de n'importe quelles trames
// consécutives se lisent en O(log) blocs, plus au plus 15 trames à chaque bout. Mémoire :
// 8 octets par bloc, environ une trame sur huit, soit à peu près un octet par trame.
class PyramideMinMax {
public:
    static constexpr int32_t PremierBloc = 16;

    // canal[1] à canal[n] ; le tableau doit vivre autant que la pyramide.
    void construire(const int32_t* canal, int32_t n);
    // Trames debut à fin comprises, 1 ≤ debut ≤ fin ≤ n.
    MinMax minMax(int32_t debut, int32_t fin) const;
    std::size_t octets() const;

private:
    const int32_t* canal_ = nullptr;
    int32_t n_ = 0;
    // niveaux_[l][i] : trames i·b + 1 à (i + 1)·b, b = PremierBloc · 2^l ; blocs entiers seuls.
    std::vector<std::vector<MinMax>> niveaux_;
};
