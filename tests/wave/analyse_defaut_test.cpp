/*
 * Checks two helpers against tables: the largest power of two that fits in a frame count, and the
 * page step derived from that count.
 */
#include "wave/analyse_defaut.h"

#include <gtest/gtest.h>

namespace {

// 4095 gives 11 because 4096 does not fit; zero and negative counts give 0.
TEST(AnalyseDefaut, ExposantExactDuPlusGrandDeuxALaPuissance) {
    const std::pair<int32_t, int32_t> table[] = {
        {1, 0},           {2, 1},     {3, 1},     {3000, 11},   {4095, 11},
        {4096, 12},       {8191, 12}, {8192, 13}, {524287, 18}, {524288, 19},
        {2147483647, 30}, {0, 0},     {-5, 0},
    };
    for (const auto& [trames, exposant] : table) {
        EXPECT_EQ(ExposantMaximal(trames), exposant) << trames;
    }
}

// One tenth, truncated and held between 1 and 32767: 327680 would give 32768.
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
