// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fourier/fenetre_analyse.h"

#include <QString>
#include <cstdint>
#include <optional>

// Réglages d'un sonagramme : longueur et pas des trames, étendue des niveaux montrés, fenêtre.
struct ReglagesSonagramme {
    int taille = 1024; // N : échantillons par trame, puissance de deux de TailleMin à TailleMax
    int pas = 256;     // H : échantillons entre deux trames, de N / 8 à N
    int dynamique = DynamiqueDefaut; // dB montrés sous 0 dBFS, de DynamiqueMin à DynamiqueMax
    FenetreAnalyse fenetre = FenetreAnalyse::Hann;

    static constexpr int TailleMin = 64;
    static constexpr int TailleMax = 8192;
    static constexpr int DynamiqueMin = 40;
    static constexpr int DynamiqueMax = 150;
    static constexpr int DynamiqueDefaut = 90;
};

// La puissance de deux la plus proche de 25 ms à la fréquence donnée (la plus grande des deux
// à égalité), bornée à TailleMin … TailleMax.
int TailleParDefaut(int32_t freqEchant);

// Réglages par défaut d'un signal : taille par défaut, pas N / 4, 90 dB, Hann.
ReglagesSonagramme ReglagesParDefaut(int32_t freqEchant);

// Jugement des valeurs écrites par l'utilisateur (chiffres décimaux seulement) : la valeur,
// ou rien et erreur dit pourquoi.
std::optional<int> LireTaille(const QString& texte, QString& erreur);
std::optional<int> LirePas(const QString& texte, int taille, QString& erreur);
std::optional<int> LireDynamique(const QString& texte, QString& erreur);
