#pragma once

#include <algorithm>

// Géométrie commune aux quatre vues, en pixels et en cases.
struct Geometrie {
    int W = 0;               // largeur utile : largeur de Module1 − 21
    int c = 0;               // W div 2
    int d = 1;               // pixels par case
    int e = 0;               // cases de chaque côté du centre
    int W4 = 0;              // écart des lignes de grille
    int first = 0;           // première case dessinée
    int last = 0;            // dernière case dessinée (first > last : aucune)
    int x0 = 0;              // abscisse de la case first
    bool caseUnique = false; // N = 1 : la case se marque d'un point
};

inline Geometrie CalculerGeometrie(int largeur, int N, int pos) {
    Geometrie g;
    g.W = largeur - 21;
    g.c = g.W / 2;
    // Un seul échantillon : pas d'écart entre cases, la case unique va au centre.
    g.d = N / 2 > 0 ? std::max(1, g.c / (N / 2)) : std::max(1, g.c);
    g.e = g.W / (2 * g.d);
    g.W4 = g.W / 4;
    g.first = pos - g.e;
    int gauche = g.e;
    if (g.first < 0) {
        g.first = 0;
        gauche = pos;
    }
    g.last = std::min(pos + g.e, N - 1);
    g.x0 = g.c - gauche * g.d + 10;
    g.caseUnique = N == 1;
    return g;
}
