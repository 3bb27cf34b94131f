#include "fourier/saisie_intervalle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

// Le logarithme en simple précision donne la partie entière exacte sur tout le domaine,
// puissances de deux et leurs voisines comprises.
TEST(PartieEntiereLog2, ExacteDeUnA524288) {
    for (int32_t L = 1; L <= 524288; ++L) {
        const int32_t attendu = static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(L))) - 1;
        ASSERT_EQ(PartieEntiereLog2(L), attendu) << L;
    }
    EXPECT_EQ(PartieEntiereLog2(1024), 10);
    EXPECT_EQ(PartieEntiereLog2(1023), 9);
    EXPECT_EQ(PartieEntiereLog2(11), 3);
}
