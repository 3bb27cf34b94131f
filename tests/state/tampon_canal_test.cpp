// Les tampons des échantillons valent des std::array nuls : tout nul au départ, y compris après
// la préparation des pages d'un court ou d'un long signal ; la préparation ne change jamais une
// valeur déjà écrite ; une copie est égale et indépendante.
#include "state/etat_analyse.h"
#include "state/tampon_canal.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Tampon = TamponCanal<EtatAnalyse::CapaciteTrames + 1>;

bool ToutNul(const Tampon& t) {
    for (const int32_t v : t) {
        if (v != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(TamponCanal, NulAuDepartEtApresLaPreparation) {
    // Rien, un signal court (petites pages), un long signal (grande page), tout, au-delà.
    for (const std::size_t n : {std::size_t{0}, std::size_t{22051}, std::size_t{300000},
                                Tampon::size(), Tampon::size() + 10}) {
        auto t = std::make_unique<Tampon>();
        EXPECT_TRUE(ToutNul(*t)) << n;
        t->preparer(n);
        EXPECT_TRUE(ToutNul(*t)) << n;
    }
}

TEST(TamponCanal, LaPreparationGardeLesValeursEcrites) {
    auto t = std::make_unique<Tampon>();
    for (std::size_t i = 0; i < Tampon::size(); i += 997) {
        (*t)[i] = static_cast<int32_t>(i) - 1000;
    }
    (*t)[Tampon::size() - 1] = 7;
    const auto copie = std::make_unique<Tampon>(*t);
    for (const std::size_t n : {std::size_t{1000}, std::size_t{300000}, Tampon::size()}) {
        t->preparer(n);
        EXPECT_TRUE(*t == *copie) << n;
    }
    EXPECT_EQ((*copie)[997], -3);
    (*t)[997] = 1;
    EXPECT_EQ((*copie)[997], -3); // la copie a ses propres valeurs
    EXPECT_FALSE(*t == *copie);
    *t = *copie;
    EXPECT_TRUE(*t == *copie);
    EXPECT_EQ(std::distance(t->begin(), t->end()), static_cast<std::ptrdiff_t>(Tampon::size()));
}
