#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class BarreDefilement;
class BoiteDessin;
class ChampTexte;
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

    // Appelé à la fin de chaque tracé complet : les autres vues du signal suivent.
    std::function<void()> apresTrace;

private:
    // Dernière trame montrée : DebutVue + 1 + LargeurVue1, ou la dernière trame d'un signal
    // plus court que la vue.
    int32_t derniereMontree() const;
    void tracerCanal(BoiteDessin& vue, const int32_t* canal, int32_t largeur, int hBande,
                     bool avecJauge);

    EtatAnalyse& etat_;
    Fenetre& fenetre_;
    Controles c_;
    long traces_ = 0;
    bool dessinees_ = false;  // les vues montrent le dernier tracé
    bool silencieux_ = false; // tracé refait : ni jauge ni panneau
};
