#pragma once

#include "ecoute/ecoute.h"

#include <QWidget>
#include <optional>

class BarreDefilement;
class BoiteDessin;
struct EtatAnalyse;

// Trait vertical posé sur une vue, sans toucher à son dessin : un widget transparent aux
// clics et aux infobulles, de la taille de la vue, caché hors de l'écoute.
class TraitCurseur : public QWidget {
public:
    explicit TraitCurseur(QWidget& vue);
    void placer(std::optional<int> colonne);
    std::optional<int> colonne() const { return colonne_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    std::optional<int> colonne_;
};

// Le curseur d'écoute sur les deux vues temporelles (la seconde pour un signal stéréo) ; la
// vue défile quand la trame entendue en sort, sauf sous une boîte modale.
class CurseurTemporel : public VuesEcoute {
public:
    CurseurTemporel(EtatAnalyse& etat, BoiteDessin& vue1, BoiteDessin& vue2,
                    BarreDefilement& barre);

    void montrerCurseur(int32_t trame) override;
    void cacherCurseur() override;

    // Colonne du trait sur la première vue, pour les tests.
    std::optional<int> colonne() const { return trait1_->colonne(); }

private:
    EtatAnalyse& etat_;
    BarreDefilement& barre_;
    TraitCurseur* trait1_; // enfants des vues
    TraitCurseur* trait2_;
};
