#pragma once

#include <QObject>
#include <functional>

class VueFrequentielle;
class VueTemporelle;

// Refait les vues dont une image a été perdue (nouvelle taille, autre écran, autre densité),
// une fois pour toutes les boîtes d'un même changement, avant la peinture qui les montre :
// la demande passe devant la repeinture dans la file des événements. Jamais au milieu d'une
// commande (une boîte modale laisse la fenêtre se redimensionner) : le tracé est demandé à sa
// fin.
class RedessinVues : public QObject {
public:
    using Executer = std::function<void(const std::function<void()>&)>;
    RedessinVues(VueTemporelle& temps, VueFrequentielle& frequence, Executer executer);

    void tempsPerdu();
    void frequencePerdue();

    // Autour de chaque commande et de chaque gestionnaire appelés par Qt.
    void debutCommande() { ++commandes_; }
    void finCommande();

private:
    void demander();
    void faire();

    VueTemporelle& temps_;
    VueFrequentielle& frequence_;
    Executer executer_;
    int commandes_ = 0;
    bool demande_ = false;
    bool temps_perdu_ = false;
    bool frequence_perdue_ = false;
};
