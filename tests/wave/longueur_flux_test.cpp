/*
 * Tests which 32-bit sizes count as placeholders written by a streaming producer, and how the RIFF
 * size settles the case of a zero data length.
 */
#include "wave/longueur_flux.h"

#include <gtest/gtest.h>

namespace {

// Les bornes des valeurs convenues : juste à côté, une taille est une vraie taille.
TEST(LongueurFlux, ValeursConvenuesEtLeursVoisines) {
    struct Cas {
        uint32_t riff;
        uint32_t data;
        bool flux;
    };
    // A zero data length counts as streaming only if the RIFF size is a placeholder too; a real
    // length such as 1000 wins over any RIFF size.
    const Cas cas[] = {
        {36, 0xFFFFFFFFu, true},
        {36, 0x7FFFF000u, true},
        {36, 0x7FFFFFFFu, true},
        {36, 0x7FFFEFFFu, false},
        {36, 0x80000000u, false},
        {36, 0xFFFFFFFEu, false},
        {36, 0, false},
        {0, 0, true},
        {0xFFFFFFFFu, 0, true},
        {0x7FFFF024u, 0, true},
        {0x80000000u, 0, false},
        {0xFFFFFFFFu, 1000, false},
        {0x7FFFEFFFu, 0x7FFFF000u, true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LongueurDataEnFlux(c.data, c.riff), c.flux)
            << std::hex << c.riff << " " << c.data;
    }
    EXPECT_TRUE(TailleRiffEnFlux(0));
    EXPECT_TRUE(TailleRiffEnFlux(0x7FFFF024u));
    EXPECT_FALSE(TailleRiffEnFlux(0x7FFFEFFFu));
    EXPECT_FALSE(TailleRiffEnFlux(36));
}

} // namespace
