/*
 * Checks how a file path is reduced to its base name, with the directory part kept.
 */
#include "wave/nom_base.h"

#include <gtest/gtest.h>

namespace {

TEST(NomBase, CoupeAuPremierPointDuNomDeFichier) {
    // Only dots after the last slash count: v2.0 survives as a directory, whereas voix.essai.wav
    // loses everything from its first dot. A name starting with a dot leaves just the directory.
    const std::vector<std::pair<const char*, const char*>> table = {
        {"/sons/voix.essai.wav", "/sons/voix"},
        {"/sons/essai.1.wav", "/sons/essai"},
        {"/sons/essai.wav", "/sons/essai"},
        {"/sons/sansextension", "/sons/sansextension"},
        {"/sons/.cache.wav", "/sons/"},
        {"/sons/.wav", "/sons/"},
        {"/mes.sons/v2.0/voix", "/mes.sons/v2.0/voix"},
        {"/mes.sons/v2.0/voix.wav", "/mes.sons/v2.0/voix"},
        {"/sons/voix.", "/sons/voix"},
        {"voix.wav", "voix"},
        {"", ""},
        {"/", "/"},
        // barre inverse et deux-points : caractères ordinaires du nom
        {"/sons/C:\\Sons\\voix.essai.wav", "/sons/C:\\Sons\\voix"},
        {"/sons/a\\b.c\\d.wav", "/sons/a\\b"},
        {"/sons/é té.wav", "/sons/é té"},
    };
    for (const auto& [chemin, attendu] : table) {
        EXPECT_EQ(NomBaseDe(QString::fromUtf8(chemin)), QString::fromUtf8(attendu)) << chemin;
    }
}

} // namespace
