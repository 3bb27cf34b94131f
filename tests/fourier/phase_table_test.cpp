/*
 * Tests a phase lookup that replaces the arc cosine with a table of 315 cosines spaced 0.01 rad
 * apart. The phase returned is the middle of the step holding the angle, with the sign of the
 * imaginary part. The tests cover the special points, the shape of the table, the exact edges of
 * the steps and the overall error against atan2.
 */
#include "fourier/phase_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::array<double, 315> TableRemplie() {
    std::array<double, 315> table{};
    RemplirTableCos(table);
    return table;
}

struct CasPhase {
    float re;
    float im;
    float attendu;
};

} // namespace

TEST(PhaseParTable, CasLimites) {
    const auto table = TableRemplie();
    // Expected values are step middles: (3, 4) has an angle of 0.9273, which lies between 0.92 and
    // 0.93 and gives 0.925. The negative real axis gives π itself, negative as soon as im is below
    // zero.
    const CasPhase cas[] = {
        {0, 0, 0.0f},    {1, 0, 0.005f},    {-1, 0, 3.1415927f}, {-1, -0.000001f, -3.1415927f},
        {0, 1, 1.575f},  {0, -1, -1.575f},  {1, 1, 0.785f},      {1, -1, -0.785f},
        {-1, 1, 2.355f}, {-1, -1, -2.355f}, {3, 4, 0.925f},      {2, 2, 0.785f},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(PhaseParTable(table, c.re, c.im), c.attendu) << c.re << " ; " << c.im;
    }
}

TEST(PhaseParTable, ZeroNegatifDonneZero) {
    const auto table = TableRemplie();
    // std::atan2 would return -π for these two negative zeros.
    EXPECT_EQ(PhaseParTable(table, -0.0f, -0.0f), 0.0f);
}

TEST(PhaseParTable, TableStrictementDecroissanteDeUnACos314) {
    const auto table = TableRemplie();
    EXPECT_EQ(table[0], 1.0);
    for (std::size_t i = 0; i < 314; ++i) {
        // Strict decrease means that no step is empty and a cosine belongs to one step only.
        EXPECT_GT(table[i], table[i + 1]) << i;
    }
    EXPECT_NEAR(table[314], -0.9999987, 1e-7);
}

// Un cosinus égal à une valeur de la table tombe dans le pas qui commence là ;
// juste au-dessus, dans le pas précédent.
TEST(PhaseParCosinus, FrontiereDePas) {
    const auto table = TableRemplie();
    for (std::size_t j = 1; j <= 313; ++j) {
        const float dans = static_cast<float>((static_cast<double>(j) + 0.5) / 100.0);
        const float avant = static_cast<float>((static_cast<double>(j) - 0.5) / 100.0);
        EXPECT_EQ(PhaseParCosinus(table, table[j], 1), dans) << j;
        EXPECT_EQ(PhaseParCosinus(table, table[j], -1), -dans) << j;
        // The next double above table[j] is a slightly smaller angle. For j = 157 the result moves
        // from 1.575 to 1.565.
        EXPECT_EQ(PhaseParCosinus(table, std::nextafter(table[j], 2.0), 1), avant) << j;
    }
    // Au-delà de 3,14 rad aucun pas ne convient.
    EXPECT_EQ(PhaseParCosinus(table, table[314], 1), 3.1415927f);
    EXPECT_EQ(PhaseParCosinus(table, -1.0, 0), 3.1415927f);
}

// La phase rendue est le milieu du pas de 0,01 rad qui contient l'angle vrai.
TEST(PhaseParTable, AuPlusAUnDemiPasDeLAngleVrai) {
    const auto table = TableRemplie();
    for (int k = -3130; k <= 3130; k += 7) {
        // The 0.0003 offset keeps the angles away from the multiples of 0.01 where steps meet.
        const double angle = k / 1000.0 + 0.0003;
        const float re = static_cast<float>(100 * std::cos(angle));
        const float im = static_cast<float>(100 * std::sin(angle));
        // Recomputed from the rounded floats, so their own rounding is not charged to the table.
        const double vrai = std::atan2(static_cast<double>(im), static_cast<double>(re));
        EXPECT_LE(std::abs(PhaseParTable(table, re, im) - vrai), 0.005 + 1e-6) << angle;
    }
}
