/*
 * Checks the small pieces a WAVE header reader relies on: assembling little-endian numbers,
 * wrapping sums, matching tags, searching for a tag byte by byte, and producing the format and
 * duration texts.
 */
#include "wave/entete_wave.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Two bytes stay unsigned, so 0xFFFE is 65534, whereas four bytes are taken as a signed value and
// can be negative.
TEST(EnteteWave, NombresAssemblesEnSigne32Bits) {
    EXPECT_EQ(NombreDeuxOctets(0x44, 0xAC), 44100);
    EXPECT_EQ(NombreDeuxOctets(0xFE, 0xFF), 65534); // jamais négatif sur deux octets
    EXPECT_EQ(NombreQuatreOctets(0x24, 0x00, 0x10, 0x00), 0x100024);
    EXPECT_EQ(NombreQuatreOctets(0xFF, 0xFF, 0xFF, 0xFF), -1);
    EXPECT_EQ(NombreQuatreOctets(0x00, 0x00, 0x00, 0x80), std::numeric_limits<int32_t>::min());
}

// One past the maximum is the minimum, so adding 8 lands on the minimum plus 7. In the other
// direction, minimum + 10 - 44 passes the limit by 34 and gives the maximum minus 33.
TEST(EnteteWave, SommeBoucleeSur32Bits) {
    EXPECT_EQ(SommeBouclee(36, 8), 44);
    EXPECT_EQ(SommeBouclee(std::numeric_limits<int32_t>::max(), 8),
              std::numeric_limits<int32_t>::min() + 7);
    EXPECT_EQ(SommeBouclee(std::numeric_limits<int32_t>::min() + 10, -44),
              std::numeric_limits<int32_t>::max() - 33);
}

TEST(EnteteWave, BalisesComparéesExactement) {
    EXPECT_TRUE(BaliseEst({'R', 'I', 'F', 'F'}, "RIFF"));
    EXPECT_FALSE(BaliseEst({'r', 'i', 'f', 'f'}, "RIFF"));
    EXPECT_TRUE(BaliseEst({'f', 'm', 't', ' '}, "fmt "));
    EXPECT_FALSE(BaliseEst({'f', 'm', 't', '\0'}, "fmt "));
}

// Each push drops the oldest of four characters: 1234, 234d, 34da, 4dat, data. The tag is
// therefore found only on its last letter.
TEST(EnteteWave, FenetreDeRechercheGlisseDepuis1234) {
    FenetreRecherche f;
    EXPECT_FALSE(f.trouve("data"));
    EXPECT_TRUE(f.trouve("1234"));
    f.pousser('d');
    EXPECT_TRUE(f.trouve("234d"));
    for (const char c : {'a', 't'}) {
        f.pousser(static_cast<uint8_t>(c));
    }
    EXPECT_FALSE(f.trouve("data"));
    f.pousser('a');
    EXPECT_TRUE(f.trouve("data"));
}

TEST(EnteteWave, TableDesFormats) {
    const std::vector<std::pair<int32_t, const char*>> table = {
        {1, "PCM"},
        {2, "Microsoft ADPCM"},
        {6, "CCITT A-Law"},
        {7, "CCITT u-Law"},
        {17, "IMA ADPCM"},
        {34, "DSP Group TrueSpeech(TM)"},
        {49, "GSM 6.10"},
        {85, "MPEG Layer-3 (MP3)"},
        {4353, "Lernout & Hauspie CELP 4.8 kbit/s"},
        {4354, "Lernout & Hauspie CELP 8 kbit/s"},
        {4355, "Lernout & Hauspie CELP 12 kbit/s"},
        {4356, "Lernout & Hauspie CELP 16 kbit/s"},
        {0, "Format inconnu"},
        {3, "Format inconnu"},
        {65534, "Format inconnu"},
    };
    for (const auto& [code, texte] : table) {
        EXPECT_EQ(TexteFormat(code), QString::fromUtf8(texte)) << code;
    }
}

TEST(EnteteWave, DureeAligneeSurHuitCaracteresAvecUnPoint) {
    const std::vector<std::pair<float, const char*>> table = {
        {1.5F, "    1.50 sec"},       {0.0F, "    0.00 sec"},       {0.999F, "    1.00 sec"},
        {1.125F, "    1.13 sec"}, // moitié exacte : loin de zéro
        {11.88897F, "   11.89 sec"},  {-1.0F, "   -1.00 sec"},      {-2.5F / 100, "   -0.03 sec"},
        {12345.678F, "12345.68 sec"}, {524287.0F, "524287.00 sec"}, // jamais coupé
    };
    for (const auto& [secondes, texte] : table) {
        EXPECT_EQ(TexteDuree(secondes), QString::fromUtf8(texte)) << secondes;
    }
}

} // namespace
