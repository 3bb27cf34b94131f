#include "common/arrondi.h"
#include "common/exposant_maximal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

TEST(ExposantMaximal, ExposantExactDuPlusGrandDeuxALaPuissance) {
    const std::pair<int32_t, int32_t> table[] = {
        {1, 0},           {2, 1},     {3, 1},     {3000, 11},   {4095, 11},
        {4096, 12},       {8191, 12}, {8192, 13}, {524287, 18}, {524288, 19},
        {2147483647, 30}, {0, 0},     {-5, 0},
    };
    for (const auto& [trames, exposant] : table) {
        EXPECT_EQ(ExposantMaximal(trames), exposant) << trames;
    }
}

// L'ancienne borne de l'exposant saisi : logarithme rangé en simple précision, entier le
// plus proche, diminué de 1 s'il dépasse le logarithme.
int32_t PartieEntiereLog2(int32_t L) {
    const float r = static_cast<float>(std::log(static_cast<long double>(L)) / std::log(2.0L));
    auto U = static_cast<int32_t>(ArrondiPair(r));
    if (U > r) {
        --U;
    }
    return U;
}

// La saisie de l'exposant borne par ExposantMaximal : même valeur que l'ancien logarithme
// sur tout le domaine, puissances de deux et leurs voisines comprises.
TEST(ExposantMaximal, EgalALAncienLogarithmeDeUnA524288) {
    for (int32_t L = 1; L <= 524288; ++L) {
        ASSERT_EQ(ExposantMaximal(L), PartieEntiereLog2(L)) << L;
    }
    EXPECT_EQ(ExposantMaximal(1024), 10);
    EXPECT_EQ(ExposantMaximal(1023), 9);
    EXPECT_EQ(ExposantMaximal(11), 3);
}

} // namespace
