#pragma once

#include <cstdint>

class Fenetre;
class VueTemporelle;
struct EtatAnalyse;

// Les commandes du zoom de la vue temporelle (menu « Affic&hage », Ctrl + molette, clic sur
// la vue entière). Chaque changement d'échelle est noté au journal.
class ZoomVue {
public:
    ZoomVue(EtatAnalyse& etat, Fenetre& fenetre, VueTemporelle& vue)
        : etat_(etat), fenetre_(fenetre), vue_(vue) {}

    void ZoomArriere();
    void ZoomAvant();
    void ToutLeSignal();
    void UnPointParColonne();
    // Ctrl + molette sur une vue : crans > 0 rapproche, < 0 éloigne, autour de la colonne
    // sous le pointeur (x en pixels de la vue).
    void molette(int x, int crans);
    // Clic sur une vue temporelle : tout le signal montré, le premier point de l'intervalle va
    // à la trame cliquée par les règles de la saisie ; sinon le tracé est refait.
    void clic(int x);

private:
    // Nouvelle échelle autour de la trame t, gardée dans la colonne c ; rien si elle ne change
    // pas.
    void changer(int32_t k, int64_t t, int32_t c);
    // Nouvelle échelle des commandes du menu, autour de leur trame gardée : le premier point
    // analysé s'il est montré, sinon la trame du milieu de la vue.
    void changerAutourDeLAncre(int32_t nouveau);
    int32_t echelleMaximale() const;
    int32_t colonneDe(int x) const;

    EtatAnalyse& etat_;
    Fenetre& fenetre_;
    VueTemporelle& vue_;
};
