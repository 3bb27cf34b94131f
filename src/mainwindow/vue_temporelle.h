#pragma once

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
    void ScrollBar1Change();
    void PremierPointChange();
    void DernierPointChange();

private:
    EtatAnalyse& etat_;
    Fenetre& fenetre_;
    Controles c_;
};
