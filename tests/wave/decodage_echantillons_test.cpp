/*
 * Checks how little-endian sample bytes become signed 32-bit integers, and how many bytes each bit
 * depth takes. Decoder picks the template instance from the length of each table row.
 */
#include "wave/decodage_echantillons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct CasDecodage {
    std::vector<uint8_t> octets;
    int32_t attendu;
};

// The byte count is a template argument, so the run-time size has to be turned into constants.
// Rows must hold one to four bytes, as any other size falls into the four-byte branch.
int32_t Decoder(const std::vector<uint8_t>& o) {
    switch (o.size()) {
    case 1:
        return DecoderEchantillon<1>(o.data());
    case 2:
        return DecoderEchantillon<2>(o.data());
    case 3:
        return DecoderEchantillon<3>(o.data());
    default:
        return DecoderEchantillon<4>(o.data());
    }
}

// The 24-bit rows check sign extension: 0x800000 must give -8388608, not 8388608.
TEST(DecodageEchantillons, OctetsPetitBoutistesSignes) {
    const std::vector<CasDecodage> cas = {
        // 8 bits : non signé décalé de 128
        {{0x00}, -128},
        {{0x80}, 0},
        {{0xFF}, 127},
        {{0x7F}, -1},
        // 16 bits : octet bas puis haut, complément à deux
        {{0xFF, 0xFF}, -1},
        {{0x00, 0x80}, -32768},
        {{0xFF, 0x7F}, 32767},
        {{0x01, 0x00}, 1},
        {{0x34, 0x12}, 0x1234},
        // 24 bits
        {{0xFF, 0xFF, 0xFF}, -1},
        {{0x00, 0x00, 0x80}, -8388608},
        {{0xFF, 0xFF, 0x7F}, 8388607},
        {{0x56, 0x34, 0x12}, 0x123456},
        // 32 bits
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0x00, 0x00, 0x00, 0x80}, INT32_MIN},
        {{0xFF, 0xFF, 0xFF, 0x7F}, INT32_MAX},
        {{0x78, 0x56, 0x34, 0x12}, 0x12345678},
    };
    for (const CasDecodage& c : cas) {
        EXPECT_EQ(Decoder(c.octets), c.attendu) << "octets : " << c.octets.size();
    }
}

TEST(DecodageEchantillons, ProfondeursPrisesEnCharge) {
    EXPECT_EQ(OctetsParEchantillon(8), 1);
    EXPECT_EQ(OctetsParEchantillon(16), 2);
    EXPECT_EQ(OctetsParEchantillon(24), 3);
    EXPECT_EQ(OctetsParEchantillon(32), 4);
    // Zero means the depth is refused, including those that are not whole bytes and negative ones.
    for (const int32_t refusee : {0, 4, 12, 20, 64, -16}) {
        EXPECT_EQ(OctetsParEchantillon(refusee), 0) << refusee;
    }
}

} // namespace
