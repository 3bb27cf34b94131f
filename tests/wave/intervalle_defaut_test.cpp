/*
 * Checks that PasPage gives a tenth of the frame count, rounded down and held between 1 and 32767,
 * even for negative counts.
 */
#include "wave/intervalle_defaut.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalyseDefaut, PasDePageBorne) {
    const std::pair<int32_t, int32_t> table[] = {
        {5, 1},          {9, 1},          {10, 1},         {100, 10}, {300000, 30000},
        {327679, 32767}, {327680, 32767}, {524288, 32767}, {0, 1},    {-1000, 1},
    };
    for (const auto& [trames, pas] : table) {
        EXPECT_EQ(PasPage(trames), pas) << trames;
    }
}

} // namespace
