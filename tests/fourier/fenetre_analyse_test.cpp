#include "banc_tfr.h"
#include "bruit.h"
#include "fourier/fenetre_analyse.h"
#include "tfd_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace {

std::vector<double> Poids(FenetreAnalyse fenetre, int32_t N) {
    std::vector<double> p(static_cast<std::size_t>(N));
    PoidsFenetre(fenetre, N, p.data());
    return p;
}

// Transformée du programme de x pondéré par la fenêtre.
void TransformerFenetre(BancTFR& banc, const std::vector<int32_t>& x, FenetreAnalyse fenetre) {
    const auto N = static_cast<int32_t>(x.size());
    const auto p = Poids(fenetre, N);
    CanalTFR canal = banc.Canal(x.data(), N);
    canal.Poids = p.data();
    TransformerCanal(canal, *banc.Espace);
}

double ModuleTravail(const BancTFR& banc, int32_t k) {
    return std::hypot((*banc.TravailRe)[static_cast<std::size_t>(k)],
                      (*banc.TravailIm)[static_cast<std::size_t>(k)]);
}

// Sinusoïde d'amplitude A à f cases (f réel, π du programme), arrondie à l'entier.
std::vector<int32_t> Sinusoide(int32_t N, double A, double f) {
    std::vector<int32_t> x(static_cast<std::size_t>(N));
    for (int32_t n = 0; n < N; ++n) {
        x[static_cast<std::size_t>(n)] =
            static_cast<int32_t>(std::lround(A * std::cos(2 * 3.14159265L * f * n / N)));
    }
    return x;
}

double Decibels(double rapport) {
    return 20 * std::log10(rapport);
}

// Amplitude des sinusoïdes : assez grande pour que l'arrondi à l'entier (0,5 au plus par
// échantillon) reste sous 1e-9 de A/2 sur la case.
constexpr double Amplitude = 1 << 30;

} // namespace

TEST(FenetreAnalyse, ValeursDeChaqueFenetre) {
    struct Cas {
        FenetreAnalyse fenetre;
        double debut;  // n = 0
        double quart;  // n = N/4
        double milieu; // n = N/2
    };
    // cos(π/2) vaut 1,8e-9 avec 3,14159265 : d'où la tolérance sur n = N/4.
    const Cas cas[] = {
        {FenetreAnalyse::Rectangulaire, 1, 1, 1},
        {FenetreAnalyse::Hann, 0, 0.5, 1},
        {FenetreAnalyse::Hamming, 0.08, 0.54, 1},
        {FenetreAnalyse::Blackman, 0, 0.42 - 0.08, 1},
        {FenetreAnalyse::BlackmanHarris, 0.00006, 0.35875 - 0.14128, 1},
    };
    for (const Cas& c : cas) {
        for (int32_t N : {4, 8, 256, 4096}) {
            std::vector<double> w(static_cast<std::size_t>(N));
            ValeursFenetre(c.fenetre, N, w.data());
            SCOPED_TRACE(NomFenetre(c.fenetre));
            EXPECT_NEAR(w[0], c.debut, 1e-15) << N;
            EXPECT_NEAR(w[static_cast<std::size_t>(N / 4)], c.quart, 2e-9) << N;
            EXPECT_NEAR(w[static_cast<std::size_t>(N / 2)], c.milieu, 1e-15) << N;
            // Périodique : w[n] = w[N − n], sans le point N qui rejoindrait w[0].
            const auto reference = FenetreReference(c.fenetre, N);
            for (int32_t n = 0; n < N; ++n) {
                const auto i = static_cast<std::size_t>(n);
                ASSERT_NEAR(w[i], static_cast<double>(reference[i]), 1e-15) << N << " " << n;
                if (n > 0) {
                    ASSERT_NEAR(w[i], w[static_cast<std::size_t>(N - n)], 1e-8) << N << " " << n;
                }
            }
        }
    }
    // La fenêtre rectangulaire vaut 1 exactement : ses poids aussi.
    for (double p : Poids(FenetreAnalyse::Rectangulaire, 4096)) {
        ASSERT_EQ(p, 1.0);
    }
}

TEST(FenetreAnalyse, PoidsDeSommeN) {
    for (FenetreAnalyse f : FenetresAnalyse) {
        SCOPED_TRACE(NomFenetre(f));
        // Un seul échantillon : poids 1, même pour Hann et Blackman qui y valent 0.
        EXPECT_EQ(Poids(f, 1), std::vector<double>{1.0});
        for (int32_t N : {2, 4, 64, 4096}) {
            const auto p = Poids(f, N);
            long double somme = 0;
            for (double v : p) {
                ASSERT_TRUE(std::isfinite(v));
                somme += v;
            }
            EXPECT_NEAR(static_cast<double>(somme), N, 1e-12 * N) << N;
        }
    }
}

TEST(FenetreAnalyse, NomsDuLot) {
    struct Cas {
        std::string_view nom;
        FenetreAnalyse fenetre;
    };
    const Cas cas[] = {{"rectangulaire", FenetreAnalyse::Rectangulaire},
                       {"hann", FenetreAnalyse::Hann},
                       {"hamming", FenetreAnalyse::Hamming},
                       {"blackman", FenetreAnalyse::Blackman},
                       {"blackman-harris", FenetreAnalyse::BlackmanHarris}};
    ASSERT_EQ(std::size(cas), FenetresAnalyse.size());
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        EXPECT_EQ(FenetresAnalyse[i], cas[i].fenetre);
        EXPECT_EQ(NomFenetre(cas[i].fenetre), cas[i].nom);
        EXPECT_EQ(FenetreDepuisNom(cas[i].nom), cas[i].fenetre);
    }
    for (std::string_view faux : {"", "Hann", "HANN", "hann ", "rect", "blackman_harris",
                                  "blackmanharris", "hanning", "blackman-"}) {
        EXPECT_EQ(FenetreDepuisNom(faux), std::nullopt) << faux;
    }
}

// Spectre pondéré du programme face à la TFD directe de w·x / Σw, fenêtre recalculée à
// part. Écart admissible : celui de la transformée elle-même face à une TFD directe
// (MoteurTFR.ToutesLesLongueursContreUneTransformeeLente) : les papillons et la référence
// portent la même erreur relative de π, dont la phase d'un terme s'écarte de moins de
// 12 × 3,6e-9 rad ; l'écart de chaque case reste donc sous 4,3e-8 × Σ|w·x| / Σw. La
// pondération elle-même ne fait que des arrondis de double (1e-16).
TEST(FenetreAnalyse, SpectreContreUneTFDDirecte) {
    for (FenetreAnalyse f : FenetresAnalyse) {
        for (int32_t N : {1, 2, 4, 8, 256, 1024}) {
            SCOPED_TRACE(NomFenetre(f));
            const auto x = Bruit(N, static_cast<uint32_t>(N) + 7);
            BancTFR banc;
            TransformerFenetre(banc, x, f);

            const auto w = FenetreReference(f, N);
            const std::vector<long double> xl(x.begin(), x.end());
            const auto X = TFDFenetree(xl, w);
            long double sommeW = 0;
            long double sommeWX = 0;
            for (std::size_t n = 0; n < x.size(); ++n) {
                sommeW += w[n];
                sommeWX += std::abs(w[n] * xl[n]);
            }
            const long double tolerance = N == 1 ? 0 : 1e-7L * sommeWX / sommeW;
            for (int32_t k = 0; k < N; ++k) {
                const auto& c = X[static_cast<std::size_t>(k)];
                ASSERT_NEAR((*banc.TravailRe)[static_cast<std::size_t>(k)], c.re, tolerance)
                    << N << " " << k;
                ASSERT_NEAR((*banc.TravailIm)[static_cast<std::size_t>(k)], c.im, tolerance)
                    << N << " " << k;
            }
        }
    }
}

// Une sinusoïde centrée sur une case y lit A/2 quelle que soit la fenêtre ; à une demi-case,
// les deux cases voisines lisent la perte en festons du manuel (Harris, 1978), et les cases
// hors du lobe principal restent sous le niveau de son plus haut lobe secondaire.
TEST(FenetreAnalyse, SinusoideSurUneCaseEtEntreDeuxCases) {
    struct Cas {
        FenetreAnalyse fenetre;
        double festons;     // dB, à une demi-case
        double lobe;        // dB, plus haut lobe secondaire
        double demiLargeur; // cases : demi-largeur du lobe principal (premier zéro)
    };
    const Cas cas[] = {{FenetreAnalyse::Rectangulaire, -3.92, -13.26, 1},
                       {FenetreAnalyse::Hann, -1.42, -31.47, 2},
                       {FenetreAnalyse::Hamming, -1.75, -42.68, 2},
                       {FenetreAnalyse::Blackman, -1.10, -58.11, 3},
                       {FenetreAnalyse::BlackmanHarris, -0.83, -92.01, 4}};
    // Sinusoïde au quart de la bande : son image de fréquence négative, à N/2 cases, ajoute
    // moins de 0,3 dB au lobe secondaire le plus haut (Hamming, dont les lobes lointains
    // décroissent le moins).
    const int32_t N = 1024;
    const int32_t j = N / 4;
    for (const Cas& c : cas) {
        SCOPED_TRACE(NomFenetre(c.fenetre));
        BancTFR banc;
        TransformerFenetre(banc, Sinusoide(N, Amplitude, j), c.fenetre);
        EXPECT_NEAR(ModuleTravail(banc, j), Amplitude / 2, 1e-9 * Amplitude / 2);
        EXPECT_NEAR(ModuleTravail(banc, N - j), Amplitude / 2, 1e-9 * Amplitude / 2);

        TransformerFenetre(banc, Sinusoide(N, Amplitude, j + 0.5), c.fenetre);
        for (int32_t k : {j, j + 1}) {
            EXPECT_NEAR(Decibels(ModuleTravail(banc, k) / (Amplitude / 2)), c.festons, 0.03) << k;
        }
        for (int32_t k = 0; k <= N / 2; ++k) {
            if (std::abs(k - (j + 0.5)) > c.demiLargeur) {
                ASSERT_LT(Decibels(ModuleTravail(banc, k) / (Amplitude / 2)), c.lobe + 0.3) << k;
            }
        }
    }
}

namespace {

// Réponse du programme à une sinusoïde glissée entre les cases : module lu sur la case j
// quand la sinusoïde est à j + decalage cases, en décibels sous A/2.
double Reponse(BancTFR& banc, FenetreAnalyse fenetre, double decalage) {
    const int32_t N = 2048;
    const int32_t j = N / 4;
    TransformerFenetre(banc, Sinusoide(N, Amplitude, j + decalage), fenetre);
    return Decibels(ModuleTravail(banc, j) / (Amplitude / 2));
}

struct MesuresFenetre {
    double festons;    // dB, à une demi-case
    double largeur3dB; // cases : largeur du lobe principal à −3 dB
    double lobe;       // dB : plus haut lobe secondaire
};

MesuresFenetre Mesurer(FenetreAnalyse fenetre, double premierZero) {
    BancTFR banc;
    MesuresFenetre m{};
    m.festons = Reponse(banc, fenetre, 0.5);
    // −3 dB : par dichotomie dans le lobe principal, à 1/4096 de case près.
    double dedans = 0;
    double dehors = premierZero;
    while (dehors - dedans > 1 / 4096.0) {
        const double milieu = (dedans + dehors) / 2;
        (Reponse(banc, fenetre, milieu) >= -3 ? dedans : dehors) = milieu;
    }
    m.largeur3dB = dedans + dehors;
    // Plus haut lobe secondaire : au huitième de case au-delà du premier zéro, puis affiné
    // au 1/256 autour du plus haut pas.
    double meilleur = premierZero;
    m.lobe = -400;
    for (double d = premierZero; d <= premierZero + 12; d += 1 / 8.0) {
        const double r = Reponse(banc, fenetre, d);
        if (r > m.lobe) {
            m.lobe = r;
            meilleur = d;
        }
    }
    for (double d = meilleur - 1 / 8.0; d <= meilleur + 1 / 8.0; d += 1 / 256.0) {
        m.lobe = std::max(m.lobe, Reponse(banc, fenetre, d));
    }
    return m;
}

} // namespace

// Le tableau de la rubrique d'aide sur les fenêtres, mesuré sur le programme (N = 2048, une
// sinusoïde au quart de la bande glissée entre deux cases) : chaque nombre de l'aide, à son
// dernier chiffre près.
TEST(FenetreAnalyse, TableauDeLAide) {
    struct Cas {
        FenetreAnalyse fenetre;
        double premierZero; // cases
        MesuresFenetre aide;
    };
    const Cas cas[] = {{FenetreAnalyse::Rectangulaire, 1, {-3.92, 0.89, -13.3}},
                       {FenetreAnalyse::Hann, 2, {-1.42, 1.44, -31.5}},
                       {FenetreAnalyse::Hamming, 2, {-1.75, 1.30, -42.7}},
                       {FenetreAnalyse::Blackman, 3, {-1.10, 1.64, -58.1}},
                       {FenetreAnalyse::BlackmanHarris, 4, {-0.83, 1.90, -92.0}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(NomFenetre(c.fenetre));
        const MesuresFenetre m = Mesurer(c.fenetre, c.premierZero);
        EXPECT_NEAR(m.festons, c.aide.festons, 0.006);
        EXPECT_NEAR(m.largeur3dB, c.aide.largeur3dB, 0.006);
        EXPECT_NEAR(m.lobe, c.aide.lobe, 0.06);
    }
}
