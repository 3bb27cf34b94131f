#pragma once

#include <cstdint>

class Toile;

// Géométrie des vues temporelles, sans widget.

// Ordonnée de l'échantillon s dans une vue de demi-hauteur h : h − s·h / crête, à l'entier
// le plus proche (moitiés au pair). Le produit s·h est exact en 64 bits ; une crête nulle
// (aucun échantillon positif) vaut 1, ce qui met un signal silencieux sur la ligne médiane.
int64_t OrdonneeEchantillon(int32_t s, int h, int32_t crete);

// Bande de l'intervalle d'analyse sur une vue qui montre les trames v + 1 à v + 1 + largeur :
// colonnes gauche à droite − 1, visible seulement si l'intervalle et la vue se recouvrent.
struct BandeAnalyse {
    bool visible = false;
    int gauche = 0;
    int droite = 0;
};
BandeAnalyse CalculerBande(int32_t v, int32_t largeur, int32_t debutAna, int32_t finAna);

// Segment de (x, y0) à (x + 1, y1), point d'arrivée exclu, sur une image de hauteur donnée.
// Les ordonnées très éloignées de l'image (petite crête, grands échantillons négatifs) sont
// tracées par leurs deux colonnes rognées à l'image, avec exactement les pixels de la ligne
// de la toile : le tracé reste borné en temps et sans débordement.
void TracerSegment(Toile& toile, int x, int64_t y0, int64_t y1, int hauteur);
// Segment de (x0, y0) à (x1, y1), x1 > x0 : celui d'un pas d'une colonne quand x1 = x0 + 1 ;
// plus large (haute densité), les ordonnées hors de toute mesure sont ramenées près de
// l'image avant le tracé.
void TracerSegment(Toile& toile, int x0, int x1, int64_t y0, int64_t y1, int hauteur);
// La même décomposition en deux colonnes, quelle que soit la distance (pour la vérifier).
void TracerSegmentEnColonnes(Toile& toile, int x, int64_t y0, int64_t y1, int hauteur);
