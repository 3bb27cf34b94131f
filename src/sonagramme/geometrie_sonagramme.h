// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>

struct Sonagramme;

// Disposition de l'image d'un sonagramme : une bande par voie, l'une sous l'autre, le temps
// de gauche à droite (0 … NbEch / Fe), la fréquence de bas en haut (0 … Fe / 2), l'échelle des
// couleurs à droite. Les cases k = 0 … N/2 se partagent la hauteur d'une bande à parts égales.
struct GeometrieSonagramme {
    int voies = 0;
    std::array<QRect, 2> bandes{}; // niveaux de chaque voie, en pixels de l'image
    QRect barre;                   // échelle des couleurs
};

// Marges autour des bandes : textes des axes, titres, échelle.
inline constexpr int MargeGauche = 66;
inline constexpr int MargeDroite = 86;
inline constexpr int MargeHaut = 22;
inline constexpr int MargeBas = 40;
inline constexpr int EcartVoies = 24;

GeometrieSonagramme Disposition(QSize taille, int voies);
// Taille d'image dont les bandes ont la largeur et la hauteur données.
QSize TailleImage(int largeurBande, int hauteurBande, int voies);

// Abscisse (pixels, fraction comprise) d'un temps en secondes, et l'inverse.
double AbscisseDeTemps(const GeometrieSonagramme& g, const Sonagramme& s, double temps);
double TempsDAbscisse(const GeometrieSonagramme& g, const Sonagramme& s, double x);
// Ordonnée du bas de la case k d'une bande (la case k + 1 commence au-dessus).
double OrdonneeDeCase(const GeometrieSonagramme& g, const Sonagramme& s, int voie, double k);

// Ce que montre un point de l'image : voie, temps sous le pointeur, case, sa fréquence et le
// niveau de la trame la plus proche à cette case. Rien hors des bandes ou sans trame.
struct PointSonagramme {
    int voie = 0;
    double temps = 0;     // s
    int32_t trame = 0;    // de 0
    int indiceCase = 0;   // k
    double frequence = 0; // Hz : k·Fe / N
    double niveau = 0;    // dBFS
};
std::optional<PointSonagramme> PointSous(const GeometrieSonagramme& g, const Sonagramme& s,
                                         QPoint p);

// Trame dont le centre est le plus proche d'un temps, bornée aux trames du sonagramme.
int32_t TrameLaPlusProche(const Sonagramme& s, double temps);
