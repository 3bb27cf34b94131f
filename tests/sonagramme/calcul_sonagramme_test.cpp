#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/niveaux_reference.h"
#include "sonagramme/trames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>

namespace {

struct Ton {
    double amplitude; // en unités d'échantillon
    int indiceCase;   // k0 : une période entière tous les N / k0 échantillons
};

// Signal mono de n échantillons (trame j à l'indice j, l'indice 0 inutilisé).
std::vector<int32_t> Somme(const std::vector<Ton>& tons, int n, int taille) {
    std::vector<int32_t> x(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 0; i < n; ++i) {
        double v = 0;
        for (const Ton& t : tons) {
            v +=
                t.amplitude * std::cos(2 * std::numbers::pi * t.indiceCase * (i % taille) / taille);
        }
        x[static_cast<std::size_t>(i) + 1] = static_cast<int32_t>(std::lround(v));
    }
    return x;
}

Sonagramme Calculer(const std::vector<int32_t>& x, ReglagesSonagramme r, int bits = 16,
                    int fils = 0) {
    SignalSonagramme s;
    s.canaux[0] = x.data();
    s.voies = 1;
    s.nbEch = static_cast<int32_t>(x.size()) - 1;
    s.freqEchant = 8000;
    s.bits = bits;
    Sonagramme sortie;
    EXPECT_TRUE(CalculerSonagramme(s, r, sortie, nullptr, fils));
    return sortie;
}

struct CasNiveaux {
    const char* nom;
    std::vector<Ton> tons;
    FenetreAnalyse fenetre;
    int caseAttendue;     // case vérifiée dans la trame 0
    double niveauAttendu; // dB de cette case
    double tolerance;     // dB
};

TEST(CalculSonagramme, NiveauxContreUneTFDDirecte) {
    constexpr int N = 256;
    // Un son à la case N/4 prend les valeurs A, 0, −A, 0 : exact en entiers, sa raie aussi.
    const std::vector<CasNiveaux> cas{
        // 32767 : la pleine échelle 32768 n'existe pas en positif sur 16 bits.
        {"pleine échelle sur une case",
         {{32767, N / 4}},
         FenetreAnalyse::Rectangulaire,
         N / 4,
         20 * std::log10(32767.0 / 32768),
         1e-9},
        {"pleine échelle, Hann",
         {{32767, N / 4}},
         FenetreAnalyse::Hann,
         N / 4,
         20 * std::log10(32767.0 / 32768),
         1e-9},
        {"demi-échelle",
         {{16384, N / 4}},
         FenetreAnalyse::Rectangulaire,
         N / 4,
         -6.0205999132796,
         1e-9},
        {"silence", {}, FenetreAnalyse::Hann, 10, Sonagramme::Plancher, 0},
        // Échantillons arrondis à l'entier : la raie n'est exacte qu'à l'arrondi près.
        {"deux sons, Blackman",
         {{16000, 20}, {4000, 90}},
         FenetreAnalyse::Blackman,
         90,
         20 * std::log10(4000.0 / 32768),
         1e-3},
        {"deux sons, Blackman-Harris",
         {{16000, 20}, {4000, 90}},
         FenetreAnalyse::BlackmanHarris,
         20,
         20 * std::log10(16000.0 / 32768),
         1e-3},
        {"deux sons, Hamming",
         {{10000, 7}, {9000, 100}},
         FenetreAnalyse::Hamming,
         7,
         20 * std::log10(10000.0 / 32768),
         1e-3},
    };
    for (const CasNiveaux& c : cas) {
        SCOPED_TRACE(c.nom);
        // Trois trames de pas N/2 : les trames 1 et 2 commencent au milieu d'une période.
        const std::vector<int32_t> x = Somme(c.tons, 2 * N, N);
        ReglagesSonagramme r{N, N / 2, 90, c.fenetre};
        const Sonagramme s = Calculer(x, r);
        ASSERT_EQ(s.trames, 3);
        ASSERT_EQ(s.cases, N / 2 + 1);
        for (int32_t f = 0; f < s.trames; ++f) {
            const std::vector<int32_t> trame(x.begin() + 1 + f * r.pas,
                                             x.begin() + 1 + f * r.pas + N);
            const std::vector<double> attendu = NiveauxReference(trame, c.fenetre, 16);
            for (int k = 0; k < s.cases; ++k) {
                // Sous −100 dB (fuites des fenêtres, bruit d'arrondi), seul l'arrondi du calcul
                // parle : les deux y restent.
                if (attendu[static_cast<std::size_t>(k)] < -100) {
                    EXPECT_LT(s.niveau(0, f, k), -90) << "trame " << f << ", case " << k;
                } else {
                    EXPECT_NEAR(s.niveau(0, f, k), attendu[static_cast<std::size_t>(k)], 1e-9)
                        << "trame " << f << ", case " << k;
                }
            }
        }
        // La trame 0 est alignée sur les périodes.
        EXPECT_NEAR(s.niveau(0, 0, c.caseAttendue), c.niveauAttendu, c.tolerance);
        if (c.tons.empty()) {
            for (int k = 0; k < s.cases; ++k) {
                EXPECT_EQ(s.niveau(0, 1, k), Sonagramme::Plancher);
            }
        }
    }
}

TEST(CalculSonagramme, DynamiqueDesEchantillonsFixeLaPleineEchelle) {
    // Même raie relative à la pleine échelle sur 8 et 24 bits.
    for (const int bits : {8, 24}) {
        const double pleine = std::ldexp(1.0, bits - 1);
        const std::vector<int32_t> x = Somme({{pleine / 4, 16}}, 64, 64);
        const Sonagramme s = Calculer(x, {64, 16, 90, FenetreAnalyse::Hann}, bits);
        EXPECT_NEAR(s.niveau(0, 0, 16), 20 * std::log10(0.25), 1e-9) << bits << " bits";
    }
}

TEST(CalculSonagramme, TramesEtTempsAuxBords) {
    constexpr int N = 64;
    constexpr int H = 16;
    struct Cas {
        int32_t nbEch;
        int32_t trames;
    };
    for (const Cas c : {Cas{N - 1, 0}, Cas{N, 1}, Cas{N + H - 1, 1}, Cas{N + H, 2},
                        Cas{N + 2 * H - 1, 2}, Cas{N + 2 * H, 3}}) {
        SCOPED_TRACE(c.nbEch);
        EXPECT_EQ(NombreTrames(c.nbEch, N, H), c.trames);
        const std::vector<int32_t> x(static_cast<std::size_t>(c.nbEch) + 1, 100);
        const Sonagramme s = Calculer(x, {N, H, 90, FenetreAnalyse::Hann});
        EXPECT_EQ(s.trames, c.trames);
        EXPECT_EQ(s.puissances.size(), static_cast<std::size_t>(c.trames) * (N / 2 + 1));
    }
    EXPECT_DOUBLE_EQ(TempsCentreTrame(0, N, H, 8000), 32.0 / 8000);
    EXPECT_DOUBLE_EQ(TempsCentreTrame(3, N, H, 8000), (3.0 * 16 + 32) / 8000);
}

TEST(CalculSonagramme, ChaqueTrameLitSesPropresEchantillons) {
    // Un son différent par trame (pas = N) : la raie de la trame f est à la case 4 + 4f, avec
    // autant de fils que l'on veut.
    constexpr int N = 128;
    constexpr int Trames = 40;
    std::vector<int32_t> x(1, 0);
    for (int f = 0; f < Trames; ++f) {
        const std::vector<int32_t> t = Somme({{20000, 4 + f}}, N, N);
        x.insert(x.end(), t.begin() + 1, t.end());
    }
    const Sonagramme un = Calculer(x, {N, N, 90, FenetreAnalyse::Rectangulaire}, 16, 1);
    const Sonagramme plusieurs = Calculer(x, {N, N, 90, FenetreAnalyse::Rectangulaire}, 16, 7);
    EXPECT_EQ(un.puissances, plusieurs.puissances);
    for (int f = 0; f < Trames; ++f) {
        const double* l = plusieurs.spectre(0, f);
        EXPECT_EQ(std::max_element(l, l + plusieurs.cases) - l, 4 + f) << "trame " << f;
    }
}

TEST(CalculSonagramme, DeuxVoiesApart) {
    constexpr int N = 64;
    const std::vector<int32_t> gauche = Somme({{8000, 5}}, 4 * N, N);
    const std::vector<int32_t> droite = Somme({{8000, 21}}, 4 * N, N);
    SignalSonagramme s{{gauche.data(), droite.data()}, 2, 4 * N, 8000, 16};
    Sonagramme sortie;
    ASSERT_TRUE(CalculerSonagramme(s, {N, N / 4, 90, FenetreAnalyse::Hann}, sortie));
    ASSERT_EQ(sortie.voies, 2);
    for (int32_t f = 0; f < sortie.trames; ++f) {
        for (const auto& [voie, raie] : {std::pair{0, 5}, std::pair{1, 21}}) {
            const double* l = sortie.spectre(voie, f);
            EXPECT_EQ(std::max_element(l, l + sortie.cases) - l, raie);
        }
    }
}

TEST(CalculSonagramme, AnnulationArreteLeCalcul) {
    // Annulé d'avance : rien n'est calculé et le calcul le dit.
    const std::vector<int32_t> x = Somme({{8000, 5}}, 1 << 16, 64);
    SignalSonagramme s{{x.data(), nullptr}, 1, 1 << 16, 8000, 16};
    SuiviCalcul suivi;
    suivi.annule = true;
    Sonagramme sortie;
    EXPECT_FALSE(CalculerSonagramme(s, {64, 8, 90, FenetreAnalyse::Hann}, sortie, &suivi));
    EXPECT_EQ(suivi.faites, 0);

    // Annulé pendant le calcul, d'un autre fil : il s'arrête avant la fin (un seul fil de
    // calcul, 505 trames de 8192 : bien plus long que l'attente de la première).
    std::vector<int32_t> grand(524289, 0);
    std::copy(x.begin(), x.end(), grand.begin());
    const SignalSonagramme g{{grand.data(), nullptr}, 1, 524288, 8000, 16};
    SuiviCalcul pendant;
    std::jthread arret([&pendant] {
        while (pendant.faites.load() == 0) {
            std::this_thread::yield();
        }
        pendant.annule = true;
    });
    Sonagramme long_;
    EXPECT_FALSE(CalculerSonagramme(g, {8192, 1024, 90, FenetreAnalyse::Hann}, long_, &pendant, 1));
    arret.join();
    EXPECT_EQ(long_.trames, 505);
    EXPECT_LT(pendant.faites.load(), long_.trames);
    // Sans annulation, toutes les trames sont comptées.
    SuiviCalcul complet;
    Sonagramme entier;
    EXPECT_TRUE(CalculerSonagramme(s, {64, 8, 90, FenetreAnalyse::Hann}, entier, &complet));
    EXPECT_EQ(complet.faites, entier.trames);
}

} // namespace
