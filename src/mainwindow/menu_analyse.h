#pragma once

#include "fourier/echelle_module.h"
#include "fourier/fenetre_analyse.h"

#include <functional>

class QMenu;
class QMenuBar;

// Le menu « &Analyse » : sous-menus « &Fenêtre d'analyse » et « É&chelle du module », chacun
// de choix exclusifs, cochés d'après les choix de départ.
struct ChoixMenuAnalyse {
    FenetreAnalyse fenetre = FenetreAnalyse::Rectangulaire;
    EchelleModule echelle = EchelleModule::Lineaire;
    std::function<void(FenetreAnalyse)> surFenetre;
    std::function<void(EchelleModule)> surEchelle;
};

QMenu* CreerMenuAnalyse(QMenuBar& barre, const ChoixMenuAnalyse& choix);
