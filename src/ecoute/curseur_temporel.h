#pragma once

#include "ecoute/ecoute.h"

#include <QWidget>
#include <optional>

class BarreDefilement;
class BoiteDessin;
class VueSonagramme;
class VueTemporelle;
struct EtatAnalyse;

// Trait vertical posé sur une vue, sans toucher à son dessin : un widget transparent aux
// clics et aux infobulles, de la taille de la vue, caché hors de l'écoute.
class TraitCurseur : public QWidget {
public:
    explicit TraitCurseur(QWidget& vue);
    // Trait sur la colonne, dans les zones données (toute la hauteur si aucune).
    void placer(std::optional<int> colonne, const QList<QRect>& zones = {});
    std::optional<int> colonne() const { return colonne_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    std::optional<int> colonne_;
    QList<QRect> zones_;
};

// Le curseur d'écoute sur les deux vues temporelles (la seconde pour un signal stéréo) et sur
// les bandes du sonagramme quand il est calculé ; la vue temporelle défile quand la trame
// entendue en sort, sauf sous une boîte modale.
class CurseurTemporel : public VuesEcoute {
public:
    CurseurTemporel(EtatAnalyse& etat, const VueTemporelle& vue, BoiteDessin& vue1,
                    BoiteDessin& vue2, BarreDefilement& barre, VueSonagramme& sonagramme);

    void montrerCurseur(int32_t trame) override;
    void cacherCurseur() override;

    // Colonne du trait sur la première vue, pour les tests.
    std::optional<int> colonne() const { return trait1_->colonne(); }
    std::optional<int> colonneSonagramme() const { return trait3_->colonne(); }

private:
    EtatAnalyse& etat_;
    const VueTemporelle& vue_; // son échelle (trames par colonne)
    BarreDefilement& barre_;
    void placerSurSonagramme(int32_t trame);

    VueSonagramme& sonagramme_;
    TraitCurseur* trait1_; // enfants des vues
    TraitCurseur* trait2_;
    TraitCurseur* trait3_;
};
