/*
 * Tests the walk through RIFF sections on byte arrays built in memory. Section makes the bytes,
 * Chercher serves them to ChercherSection through a read callback, and the tests compare the
 * position and length returned. A section takes 8 header bytes, its content and a padding byte if
 * the length is odd.
 */
#include "wave/parcours_sections.h"

#include <QByteArray>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The length argument lets the header lie about the content. No padding is added, so a caller with
// odd content appends it. The fixed size of 4 allows an identifier made of zeros.
QByteArray Section(const char* id, const QByteArray& contenu,
                   std::optional<uint32_t> longueur = {}) {
    const uint32_t l = longueur.value_or(static_cast<uint32_t>(contenu.size()));
    QByteArray o(id, 4);
    for (int i = 0; i < 4; ++i) {
        // Writes the length with its lowest byte first, as RIFF requires.
        o.append(static_cast<char>((l >> (8 * i)) & 0xFF));
    }
    return o + contenu;
}

std::optional<SectionTrouvee> Chercher(const QByteArray& octets, const char (&id)[5]) {
    const LectureDirecte lire = [&](int64_t position, uint8_t* destination, size_t n) {
        // Refuses a read that does not fit entirely, which is how the walk learns that the file
        // has ended.
        if (position < 0 || position + static_cast<int64_t>(n) > octets.size()) {
            return false;
        }
        std::memcpy(destination, octets.constData() + position, n);
        return true;
    };
    return ChercherSection(lire, 0, id);
}

TEST(ParcoursSections, TrouveOuRenonce) {
    const QByteArray data = Section("data", "abcd");
    struct Cas {
        const char* nom;
        QByteArray octets;
        std::optional<int64_t> position; // vide : pas atteinte
    };
    // Positions are those of the header: 8 + 4 for fact and 8 for the empty LIST give 20; 8 + 3 +
    // 1 for the padded JUNK gives 12. Finding a section needs only its 8 header bytes, not its
    // content.
    const Cas cas[] = {
        {"première section", data, 0},
        {"après deux sections", Section("fact", "1234") + Section("LIST", "") + data, 20},
        {"après une section impaire et son bourrage", Section("JUNK", "xyz") + '\0' + data, 12},
        {"section impaire sans bourrage", Section("JUNK", "xyz") + data, {}},
        {"identifiant à la casse près", Section("DATA", "abcd"), {}},
        {"data d'une section n'est pas une section", Section("LIST", "xxdata" + data), {}},
        {"en-tête coupé", Section("fact", "1234") + data.left(7), {}},
        {"en-tête seul, au ras de la fin", Section("fact", "1234") + data.left(8), 12},
        {"longueur au-delà de la fin", Section("LIST", "ab", 4) + data, {}},
        {"longueur de 2^32 − 1", Section("LIST", "ab", 0xFFFFFFFFu) + data, {}},
        {"rien", QByteArray(), {}},
    };
    for (const Cas& c : cas) {
        const std::optional<SectionTrouvee> trouvee = Chercher(c.octets, "data");
        ASSERT_EQ(trouvee.has_value(), c.position.has_value()) << c.nom;
        if (trouvee) {
            EXPECT_EQ(trouvee->position, *c.position) << c.nom;
            EXPECT_EQ(trouvee->longueur, 4u) << c.nom;
        }
    }
}

// Un fichier de zéros est une suite de sections vides : le parcours s'arrête après un
// nombre borné d'entre elles au lieu d'aller jusqu'à la fin.
TEST(ParcoursSections, NombreDeSectionsBorne) {
    const QByteArray vide = Section("\0\0\0\0", "");
    const QByteArray data = Section("data", "abcd");
    // Exactly SectionsParcourues sections may be skipped before the wanted one; one more, below,
    // and the search gives up.
    const std::optional<SectionTrouvee> atteinte =
        Chercher(vide.repeated(SectionsParcourues) + data, "data");
    ASSERT_TRUE(atteinte.has_value());
    EXPECT_EQ(atteinte->position, int64_t{8} * SectionsParcourues);
    EXPECT_FALSE(Chercher(vide.repeated(SectionsParcourues + 1) + data, "data").has_value());
}

TEST(ParcoursSections, LongueurRendueSansSigne) {
    const std::optional<SectionTrouvee> t = Chercher(Section("fmt ", "", 0xFFFFFFF0u), "fmt ");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->longueur, 0xFFFFFFF0u);
    // 8 + 0xFFFFFFF0 passes the signed 32-bit range, so the position must be computed in 64 bits.
    // Below, 10 + 8 + 3 + 1 of padding = 22.
    EXPECT_EQ(SectionSuivante(t->position, t->longueur), int64_t{0xFFFFFFF8});
    EXPECT_EQ(SectionSuivante(10, 3), 22);
}

} // namespace
