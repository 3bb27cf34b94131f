#pragma once

#include "common/reglages_regionaux.h"

#include <QString>
#include <memory>

struct EtatAnalyse;
class Dialogues;
class TSonagrix;
class TGraphResultat;

// Le programme assemblé : l'état unique, la fenêtre principale (initialisée pendant
// sa création) puis la fenêtre de résultats cachée, et les branchements entre eux.
class Programme {
public:
    Programme(Dialogues& dialogues, const QString& repertoireTravail,
              const ReglagesRegionaux& reglages);
    ~Programme();

    EtatAnalyse& etat() { return *etat_; }
    TSonagrix& sonagrix() { return *sonagrix_; }
    TGraphResultat& graphResultat() { return *graphResultat_; }
    // Nombre de demandes de fin reçues (la fin elle-même est celle de la boucle Qt).
    int demandesDeFin() const { return demandesDeFin_; }

private:
    std::unique_ptr<EtatAnalyse> etat_;
    std::unique_ptr<TSonagrix> sonagrix_;
    std::unique_ptr<TGraphResultat> graphResultat_;
    int demandesDeFin_ = 0;
};
