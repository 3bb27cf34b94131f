// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sonagramme/reglages_sonagramme.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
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

// Niveaux d'un sonagramme en dBFS : pour chaque voie et chaque trame, les cases k = 0 … N/2.
struct Sonagramme {
    ReglagesSonagramme reglages;
    int voies = 0;
    int32_t nbEch = 0;
    int32_t freqEchant = 0;
    int32_t trames = 0;
    int cases = 0; // N/2 + 1
    std::vector<double> niveaux;

    static constexpr double Plancher = -200.0; // dB : niveau d'un silence

    const double* spectre(int voie, int32_t trame) const {
        return niveaux.data() + debut(voie, trame);
    }
    double* spectre(int voie, int32_t trame) { return niveaux.data() + debut(voie, trame); }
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

// Calcule les niveaux L = 20·log10(2·|Σ w[n]·x[n]·e^(−2πikn/N)| / (Σ w[n] · 2^(b−1))), bornés
// en bas au plancher, les trames réparties sur fils fils (0 : un par cœur permis). Rend faux
// si le calcul a été annulé : la sortie est alors incomplète.
bool CalculerSonagramme(const SignalSonagramme& signal, const ReglagesSonagramme& reglages,
                        Sonagramme& sortie, SuiviCalcul* suivi = nullptr, int fils = 0);
