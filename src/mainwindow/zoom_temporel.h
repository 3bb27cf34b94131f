#pragma once

#include "mainwindow/geometrie_temporelle.h"
#include "mainwindow/pyramide_min_max.h"

#include <cstdint>

// Échelle de la vue temporelle, sans widget : k trames par colonne (1, 2, 4… ; 1 est la vue
// d'aujourd'hui), colonnes 0 à largeur (largeur = LargeurVue1 : la colonne c est à
// x = 10 + c), première trame montrée v + 1.

// Trames que couvrent les colonnes de la vue : (largeur + 1)·k.
int64_t TramesVisibles(int32_t largeur, int32_t k);
// La plus petite puissance de deux k qui montre tout le signal dans la vue (1 au moins).
int32_t EchelleToutLeSignal(int32_t nbPoints, int32_t largeur);
// Première trame de la colonne c, et colonne de la trame t (t ≥ v + 1).
inline int64_t TrameDeColonne(int32_t v, int32_t k, int32_t c) {
    return int64_t{v} + 1 + int64_t{c} * k;
}
inline int32_t ColonneDeTrame(int32_t v, int32_t k, int64_t t) {
    return static_cast<int32_t>((t - v - 1) / k);
}
// Dernière trame montrée : celle de la fin de la dernière colonne, ou la dernière du signal.
int64_t DerniereTrameMontree(int32_t v, int32_t largeur, int32_t k, int32_t nbPoints);
// Plus grand décalage v permis à cette échelle : le signal finit au plus tôt au bord droit.
int32_t DebutMaximal(int32_t nbPoints, int32_t largeur, int32_t k);
// Décalage v qui met la trame t dans la colonne c, ramené aux bornes permises.
int32_t DebutAncre(int64_t t, int32_t c, int32_t k, int32_t nbPoints, int32_t largeur);

// Enveloppe de la colonne c : minimum et maximum de ses k trames et de la dernière trame de
// la colonne précédente (deux colonnes voisines se touchent comme la polyligne). La colonne
// doit commencer dans le signal : TrameDeColonne(v, k, c) ≤ nbPoints.
MinMax EnveloppeColonne(const PyramideMinMax& pyramide, int32_t v, int32_t k, int32_t c,
                        int32_t nbPoints);

// Bande de l'intervalle d'analyse à l'échelle k : à k = 1 celle d'aujourd'hui
// (CalculerBande) ; au-delà, les colonnes des trames analysées qui sont montrées, une au
// moins.
BandeAnalyse CalculerBandeZoom(int32_t v, int32_t largeur, int32_t k, int32_t debutAna,
                               int32_t finAna, int32_t nbPoints);
