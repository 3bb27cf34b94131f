/*
 * Builds WAVE descriptions, turns them into bytes with OctetsWave and checks those bytes at fixed
 * offsets. Number fields go through Entier, while tags and sample bytes are compared directly or
 * as hex. Each offset follows from the sizes of the sections before it, so a change to one section
 * moves the later checks.
 */
#include "support/fabrique_wave.h"

#include <gtest/gtest.h>

namespace {

// Goes from the last byte to the first because the fields are little-endian: 22 56 00 00 gives
// 0x56, then 0x5622, which is 22050.
uint32_t Entier(const QByteArray& o, int position, int taille) {
    uint32_t v = 0;
    for (int i = taille - 1; i >= 0; --i) {
        // Without the cast, a byte such as 0x80 could be sign-extended and set the upper bits of
        // v.
        v = v << 8 | static_cast<uint8_t>(o[position + i]);
    }
    return v;
}

// La fabrique sert à toutes les équipes : son en-tête canonique doit être exact.
TEST(FabriqueWave, EnTeteCanoniqueDe44Octets) {
    DescriptionWave d = DescriptionWave::Canonique(2, 16, 22050);
    d.echantillons = {1, -1, 32767, -32768};
    const QByteArray o = OctetsWave(d);
    ASSERT_EQ(o.size(), 44 + 8);
    EXPECT_EQ(o.left(4), "RIFF");
    EXPECT_EQ(Entier(o, 4, 4), 36U + 8U);
    EXPECT_EQ(o.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Entier(o, 16, 4), 16U);
    EXPECT_EQ(Entier(o, 20, 2), 1U);
    EXPECT_EQ(Entier(o, 22, 2), 2U);
    EXPECT_EQ(Entier(o, 24, 4), 22050U);
    EXPECT_EQ(Entier(o, 28, 4), 22050U * 4);
    EXPECT_EQ(Entier(o, 32, 2), 4U);
    EXPECT_EQ(Entier(o, 34, 2), 16U);
    EXPECT_EQ(o.mid(36, 4), "data");
    EXPECT_EQ(Entier(o, 40, 4), 8U);
    EXPECT_EQ(o.mid(44).toHex(), "0100ffffff7f0080");
}

TEST(FabriqueWave, FormatLongSectionsLongueurEtTroncature) {
    DescriptionWave d = DescriptionWave::Canonique(1, 8, 8000);
    // The format body starts at 20, so 18 bytes end at 38: cbSize takes 36 and 37, and LIST
    // follows.
    d.tailleFormat = 18;
    d.sections.push_back({"LIST", QByteArray("abc")});
    d.echantillons = {-128, 0, 127};
    // A false length must reach the header unchanged, as 0xFFFFFFFB, with the three samples still
    // written after it.
    d.longueurData = -5;
    QByteArray o = OctetsWave(d);
    EXPECT_EQ(o.mid(36, 2).toHex(), "0000"); // cbSize
    EXPECT_EQ(o.mid(38, 4), "LIST");
    EXPECT_EQ(Entier(o, 42, 4), 3U);
    EXPECT_EQ(o.mid(46, 4).toHex(), "61626300"); // complété à une longueur paire
    EXPECT_EQ(o.mid(50, 4), "data");
    EXPECT_EQ(Entier(o, 54, 4), static_cast<uint32_t>(-5));
    EXPECT_EQ(o.mid(58).toHex(), "0080ff");
    d.tronquerA = 30;
    EXPECT_EQ(OctetsWave(d).size(), 30);
}

TEST(FabriqueWave, ExtensibleEtSectionsAvantLeFormat) {
    DescriptionWave d = DescriptionWave::Extensible(2, 24, 48000, SousFormat(1), 20);
    d.sectionsAvantFormat = {{"bext", "xyz"}, {"JUNK", "ab", 100u}};
    d.echantillons = {1, -1};
    const QByteArray o = OctetsWave(d);
    EXPECT_EQ(o.mid(12, 4), "bext");
    EXPECT_EQ(Entier(o, 16, 4), 3U);
    EXPECT_EQ(o.mid(20, 4).toHex(), "78797a00");
    EXPECT_EQ(o.mid(24, 4), "JUNK");
    EXPECT_EQ(Entier(o, 28, 4), 100U);
    // 12 + (8 + 3 + 1 padding) + (8 + 2) = 34; the 100 announced by JUNK moves nothing.
    const int f = 34; // section format
    EXPECT_EQ(o.mid(f, 4), "fmt ");
    EXPECT_EQ(Entier(o, f + 4, 4), 40U);
    EXPECT_EQ(Entier(o, f + 8, 2), 0xFFFEU);
    EXPECT_EQ(Entier(o, f + 20, 2), 6U);
    EXPECT_EQ(Entier(o, f + 22, 2), 24U);
    EXPECT_EQ(Entier(o, f + 24, 2), 22U);
    EXPECT_EQ(Entier(o, f + 26, 2), 20U);
    EXPECT_EQ(Entier(o, f + 28, 4), 3U);
    EXPECT_EQ(o.mid(f + 32, 16).toHex(), "0100000000001000800000aa00389b71");
    EXPECT_EQ(o.mid(f + 48, 4), "data");
    EXPECT_EQ(o.mid(f + 56).toHex(), "010000ffffff");
    // Changes the announced size alone; the body keeps its 40 bytes, hence the equal file sizes.
    d.tailleFormatAnnoncee = 24;
    EXPECT_EQ(Entier(OctetsWave(d), f + 4, 4), 24U);
    EXPECT_EQ(OctetsWave(d).size(), o.size());
}

TEST(FabriqueWave, SignalTestEntrelace) {
    const std::vector<int32_t> s = SignalTest(3, 2, 100);
    ASSERT_EQ(s.size(), 6U);
    EXPECT_EQ(s[0], (7919 + 1000) % 100 - 50);
    EXPECT_EQ(s[1], (7919 + 2000) % 100 - 50);
    // Index 4 is frame 3, first channel: 24757 % 100 - 50 = 7.
    EXPECT_EQ(s[4], (3 * 7919 + 1000) % 100 - 50);
}

} // namespace
