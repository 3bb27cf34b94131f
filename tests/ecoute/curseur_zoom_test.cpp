#include "ecoute/suivi_curseur.h"

#include <gtest/gtest.h>

// À plusieurs trames par colonne, le curseur va à la colonne de la trame jouée, et la vue ne
// défile que quand la trame sort de toutes ses colonnes.
TEST(CurseurZoom, ColonneEtDefilementALEchelleDeLaVue) {
    EXPECT_EQ(ColonneCurseur(1, 0, 361, 64), 10);
    EXPECT_EQ(ColonneCurseur(64, 0, 361, 64), 10);
    EXPECT_EQ(ColonneCurseur(65, 0, 361, 64), 11);
    EXPECT_EQ(ColonneCurseur(362 * 64, 0, 361, 64), 371);
    EXPECT_EQ(ColonneCurseur(362 * 64 + 1, 0, 361, 64), std::nullopt);
    EXPECT_EQ(ColonneCurseur(100, 100, 361, 8), std::nullopt);
    EXPECT_EQ(DefilementPourCurseur(20000, 0, 361, 64, 100000), std::nullopt);
    EXPECT_EQ(DefilementPourCurseur(30000, 0, 361, 64, 100000), 29999);
}
