#pragma once

class BarreDefilement;
class BoiteDessin;
class ChampTexte;
class Fenetre;
struct EtatAnalyse;

// Les quatre vues fréquentielles (module et phase de chaque canal) et leur barre.
class VueFrequentielle {
public:
    struct Controles {
        BoiteDessin& Module1;
        BoiteDessin& Phase1;
        BoiteDessin& Module2;
        BoiteDessin& Phase2;
        BarreDefilement& ScrollBar2;
        ChampTexte& PremFreq;
        ChampTexte& DernFreq;
    };

    VueFrequentielle(EtatAnalyse& etat, Fenetre& fenetre, Controles controles)
        : etat_(etat), fenetre_(fenetre), c_(controles) {}

    void TraceTFR();
    // Après une nouvelle taille ou densité des vues : le tracé refait depuis l'état, sans
    // boîte, seulement si les vues montraient une transformée.
    void redessiner();
    void ScrollBar2Change();
    // Les quatre boîtes repeintes vides.
    void effacer();

private:
    EtatAnalyse& etat_;
    Fenetre& fenetre_;
    Controles c_;
    bool dessinees_ = false; // les vues montrent le dernier tracé
    bool silencieux_ = false;
};
