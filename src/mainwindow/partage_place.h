#pragma once

#include <QRect>

// Partage de la place de la fenêtre principale entre les groupes et leurs vues, en pixels,
// sans widget. À la taille de départ (zone cliente de 782 × 544) chaque rectangle est
// celui du dessin de la fenêtre ; au-delà, les domaines temporel et fréquentiel prennent la
// largeur et se partagent la hauteur en plus, les champs des fichiers gardent la leur.

constexpr int HauteurFichiers = 145;
constexpr int HauteurSignauxDessin = 135;
constexpr int HauteurFourierDessin = 231;
// Plus bas, les vues temporelles n'auraient plus de place.
constexpr int HauteurSignauxMinimale = 17 + 34;
// Plus étroit, le canal 2 couvrirait le canal 1.
constexpr int LargeurMinimale = 782;

struct HauteursDomaines {
    int signaux = 0; // groupe « Domaine temporel »
    int fourier = 0; // groupe « Domaine fréquentiel »
};

// Hauteur sous le groupe des fichiers : au-dessus de celle du dessin, le surplus est partagé
// (la moitié au domaine temporel, arrondie en dessous) ; en dessous, seul le domaine
// temporel rétrécit, jusqu'à sa hauteur minimale.
HauteursDomaines PartagerHauteur(int hauteur);

// Largeur de chacune des deux boîtes de canal d'un groupe large de largeurGroupe : la
// moitié de ce qui reste après les marges (2 de chaque bord, 8 entre les boîtes), 385 au
// moins. Le canal 1 est à gauche (x = 2), le canal 2 contre le bord droit.
int LargeurCanal(int largeurGroupe);
inline int GaucheCanal2(int largeurGroupe) {
    return largeurGroupe - 2 - LargeurCanal(largeurGroupe);
}

// Boîte de canal fréquentiel de hauteur donnée : module en haut, phase dessous. Au-delà des
// 195 pixels du dessin, le surplus va pour moitié au module (arrondie au-dessus).
struct HauteursFrequence {
    int module = 0;
    int phase = 0;
};
HauteursFrequence PartagerCanalFrequence(int hauteurBoite);

// Barre de bord d'un panneau de largeur donnée : champ gauche de 65 en 0, barre à partir
// de 64, champ droit de 65 contre le bord droit (la barre passe sous les deux champs d'un
// pixel, comme dans le dessin).
QRect RectangleBarreBord(int largeurPanneau);
QRect RectangleChampDroit(int largeurPanneau);
