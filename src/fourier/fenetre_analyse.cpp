#include "fourier/fenetre_analyse.h"

#include "common/pi_programme.h"

#include <cmath>

namespace {

// Coefficients de la somme de cosinus a0 − a1·cos(2πn/N) + a2·cos(4πn/N) − a3·cos(6πn/N).
struct Coefficients {
    long double a0, a1, a2, a3;
};

Coefficients CoefficientsDe(FenetreAnalyse fenetre) {
    switch (fenetre) {
    case FenetreAnalyse::Hann:
        return {0.5L, 0.5L, 0, 0};
    case FenetreAnalyse::Hamming:
        return {0.54L, 0.46L, 0, 0};
    case FenetreAnalyse::Blackman:
        return {0.42L, 0.5L, 0.08L, 0};
    case FenetreAnalyse::BlackmanHarris:
        return {0.35875L, 0.48829L, 0.14128L, 0.01168L};
    case FenetreAnalyse::Rectangulaire:
        break;
    }
    return {1, 0, 0, 0};
}

struct Nom {
    FenetreAnalyse fenetre;
    const char* nom;
};

constexpr Nom Noms[] = {{FenetreAnalyse::Rectangulaire, "rectangulaire"},
                        {FenetreAnalyse::Hann, "hann"},
                        {FenetreAnalyse::Hamming, "hamming"},
                        {FenetreAnalyse::Blackman, "blackman"},
                        {FenetreAnalyse::BlackmanHarris, "blackman-harris"}};

} // namespace

void ValeursFenetre(FenetreAnalyse fenetre, int n, double* w) {
    const Coefficients c = CoefficientsDe(fenetre);
    // Angle en précision étendue, un seul cosinus en double par échantillon, les multiples
    // par cos 2t = 2c² − 1 et cos 3t = c·(2·cos 2t − 1), en précision étendue : à 1e-16 près,
    // la précision du résultat, pour bien moins que la transformée elle-même. La fenêtre
    // rectangulaire vaut 1 exactement.
    for (int i = 0; i < n; ++i) {
        const long double c1 = std::cos(static_cast<double>(2 * PiProgramme * i / n));
        const long double c2 = 2 * c1 * c1 - 1;
        const long double c3 = c1 * (2 * c2 - 1);
        w[i] = static_cast<double>(c.a0 - c.a1 * c1 + c.a2 * c2 - c.a3 * c3);
    }
}

std::optional<FenetreAnalyse> FenetreDepuisNom(std::string_view nom) {
    for (const Nom& n : Noms) {
        if (nom == n.nom) {
            return n.fenetre;
        }
    }
    return std::nullopt;
}

const char* NomFenetre(FenetreAnalyse fenetre) {
    for (const Nom& n : Noms) {
        if (n.fenetre == fenetre) {
            return n.nom;
        }
    }
    return Noms[0].nom;
}

void PoidsFenetre(FenetreAnalyse fenetre, int n, double* p) {
    if (n == 1) {
        p[0] = 1;
        return;
    }
    ValeursFenetre(fenetre, n, p);
    long double somme = 0;
    for (int i = 0; i < n; ++i) {
        somme += p[i];
    }
    // Toute fenêtre de deux échantillons ou plus a une somme strictement positive.
    const long double facteur = static_cast<long double>(n) / somme;
    for (int i = 0; i < n; ++i) {
        p[i] = static_cast<double>(p[i] * facteur);
    }
}
