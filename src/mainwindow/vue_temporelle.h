#pragma once

#include "mainwindow/pyramide_min_max.h"

#include <QString>
#include <cstdint>
#include <functional>

class BarreDefilement;
class BoiteDessin;
class ChampTexte;
class Toile;
class Fenetre;
struct EtatAnalyse;

// Les deux vues temporelles, leur barre de défilement et leurs champs de bord.
// Les champs et la barre se changent par definirTexte / definirPosition, qui lancent
// aussitôt, imbriqués, les gestionnaires ci-dessous.
class VueTemporelle {
public:
    struct Controles {
        BoiteDessin& GraphTemp1;
        BoiteDessin& GraphTemp2;
        BarreDefilement& ScrollBar1;
        ChampTexte& PremierPoint;
        ChampTexte& DernierPoint;
    };

    VueTemporelle(EtatAnalyse& etat, Fenetre& fenetre, Controles controles)
        : etat_(etat), fenetre_(fenetre), c_(controles) {}

    void TraceTemp();
    // Après une nouvelle taille ou densité des vues : le tracé refait depuis l'état, sans
    // jauge ni message, seulement si les vues montraient un signal.
    void redessiner();
    void ScrollBar1Change();
    void PremierPointChange();
    void DernierPointChange();

    // Nombre de tracés complets des vues depuis la création (mesures et tests).
    long traces() const { return traces_; }

    // Trames par colonne : 1 (la vue d'aujourd'hui), 2, 4… jusqu'à tout le signal.
    int32_t tramesParColonne() const;
    // Passe à k trames par colonne en gardant la trame t dans la colonne c (à la mesure de
    // la vue), puis retrace ; barre, pas et champs de bord suivent l'échelle.
    void changerEchelle(int32_t k, int64_t t, int32_t c);
    // Pyramide des minimums et maximums d'un canal (1 ou 2) du signal chargé, refaite après
    // chaque lecture.
    const PyramideMinMax& pyramide(int voie);

    // Appelé à la fin de chaque tracé complet : les autres vues du signal suivent.
    std::function<void()> apresTrace;

private:
    // Dernière trame montrée : DebutVue + 1 + LargeurVue1, ou la dernière trame d'un signal
    // plus court que la vue.
    int32_t derniereMontree() const;
    // Trames montrées à la fois : (LargeurVue1 + 1)·k.
    int64_t tramesVisibles() const;
    void tracerCanal(BoiteDessin& vue, int voie, int32_t largeur, int hBande, bool avecJauge);
    // Plus d'une trame par colonne : l'enveloppe min–max de chaque colonne.
    void tracerEnveloppe(Toile& toile, const BoiteDessin& vue, int voie, int32_t largeur,
                         bool avecJauge);
    // Pas de la flèche (une colonne) et de la page à l'échelle k.
    void reglerPas();

    EtatAnalyse& etat_;
    Fenetre& fenetre_;
    Controles c_;
    long traces_ = 0;
    bool dessinees_ = false;  // les vues montrent le dernier tracé
    bool silencieux_ = false; // tracé refait : ni jauge ni panneau
    PyramideMinMax pyramides_[2];
    uint32_t pyramidesDe_ = 0; // SignauxLus à la construction des pyramides
    bool pyramidesFaites_ = false;
};
