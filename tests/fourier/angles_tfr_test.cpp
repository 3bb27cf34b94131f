#include "fourier/angles_tfr.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Octets qui portent la valeur d'un long double : 10 en précision étendue x87 (les suivants
// ne sont que du remplissage), tous ailleurs.
constexpr std::size_t OctetsDeLaValeur =
    std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);

bool MemesBits(long double a, long double b) {
    return std::memcmp(&a, &b, OctetsDeLaValeur) == 0;
}

} // namespace

// La table écrite à la construction donne, pour chaque demi-longueur puissance de deux, les
// mêmes bits que le calcul de l'exécution : l'angle v·π/H y est l'entrée v·(2048/H).
TEST(AnglesTFR, TableProduiteEgaleAuCalculDeLExecutionBitPourBit) {
    for (int32_t H = 1; H <= DemiLongueurTable; H *= 2) {
        std::vector<long double> cosinus(static_cast<std::size_t>(H));
        std::vector<long double> sinus(static_cast<std::size_t>(H));
        CalculerAngles(H, cosinus.data(), sinus.data());
        const int32_t pas = DemiLongueurTable / H;
        int differences = 0;
        for (int32_t v = 0; v < H; ++v) {
            const auto i = static_cast<std::size_t>(v * pas);
            const auto j = static_cast<std::size_t>(v);
            if (!MemesBits(CosinusTable[i], cosinus[j]) || !MemesBits(SinusTable[i], sinus[j])) {
                ADD_FAILURE() << "H = " << H << ", v = " << v;
                if (++differences == 5) {
                    break;
                }
            }
        }
    }
}
