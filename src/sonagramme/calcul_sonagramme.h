// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sonagramme/reglages_sonagramme.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Les échantillons d'un signal, vus sans copie : trame j à l'indice j (1 à nbEch), comme
// dans l'état d'analyse.
struct SignalSonagramme {
    const int32_t* canaux[2] = {nullptr, nullptr};
    int voies = 0;          // 1 ou 2
    int32_t nbEch = 0;      // trames du signal
    int32_t freqEchant = 0; // Hz
    int bits = 16;          // dynamique b : la pleine échelle vaut 2^(b − 1)
};

// Allocateur qui laisse les nombres sans valeur de départ : les puissances sont toutes
// écrites par le calcul, par les fils eux-mêmes (16 Mo mis à zéro dans un seul fil, sinon).
template <class T> struct SansValeurDeDepart : std::allocator<T> {
    template <class U> struct rebind { using other = SansValeurDeDepart<U>; };
    SansValeurDeDepart() = default;
    template <class U> SansValeurDeDepart(const SansValeurDeDepart<U>&) {}
    template <class U> void construct(U* p) { ::new (static_cast<void*>(p)) U; }
    template <class U, class... A> void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

// Sonagramme : pour chaque voie et chaque trame, les cases k = 0 … N/2. Chaque case garde sa
// puissance relative à la pleine échelle, P = (2·|X_k| / (Σw · 2^(b−1)))² ; son niveau en dBFS
// est 10·log10(P), borné au plancher. Garder P évite un logarithme par case là où seul l'ordre
// compte (l'image : la teinte se trouve par seuils de puissance).
struct Sonagramme {
    ReglagesSonagramme reglages;
    int voies = 0;
    int32_t nbEch = 0;
    int32_t freqEchant = 0;
    int32_t trames = 0;
    int cases = 0; // N/2 + 1
    std::vector<double, SansValeurDeDepart<double>> puissances;

    static constexpr double Plancher = -200.0; // dB : niveau d'un silence

    // Puissances P des cases de la trame.
    const double* spectre(int voie, int32_t trame) const {
        return puissances.data() + debut(voie, trame);
    }
    double* spectre(int voie, int32_t trame) { return puissances.data() + debut(voie, trame); }
    // Niveau en dBFS de la case k.
    double niveau(int voie, int32_t trame, int k) const {
        return NiveauDePuissance(spectre(voie, trame)[k]);
    }
    static double NiveauDePuissance(double p) {
        return std::max(10.0 * std::log10(p), Plancher); // log10(0) = −∞ : le plancher
    }
    double frequenceCase(int k) const {
        return static_cast<double>(k) * freqEchant / reglages.taille;
    }
    double duree() const { return static_cast<double>(nbEch) / freqEchant; }

private:
    std::size_t debut(int voie, int32_t trame) const {
        return (static_cast<std::size_t>(voie) * static_cast<std::size_t>(trames) +
                static_cast<std::size_t>(trame)) *
               static_cast<std::size_t>(cases);
    }
};

// Suivi d'un calcul d'un autre fil : trames faites (toutes voies) et demande d'arrêt.
struct SuiviCalcul {
    std::atomic<int64_t> faites{0};
    std::atomic<bool> annule{false};
};

// Calcule les puissances dont les niveaux sont L = 20·log10(2·|Σ w[n]·x[n]·e^(−2πikn/N)| /
// (Σ w[n] · 2^(b−1))), les trames réparties sur fils fils (0 : un par cœur permis). Rend faux
// si le calcul a été annulé : la sortie est alors incomplète.
bool CalculerSonagramme(const SignalSonagramme& signal, const ReglagesSonagramme& reglages,
                        Sonagramme& sortie, SuiviCalcul* suivi = nullptr, int fils = 0);
