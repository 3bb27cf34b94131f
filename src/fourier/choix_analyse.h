#pragma once

#include "fourier/echelle_module.h"
#include "fourier/fenetre_analyse.h"

#include <QString>
#include <functional>

struct EtatAnalyse;
class Fenetre;

// « fenêtre rectangulaire », « fenêtre de Hann »… : nom montré et journalisé.
QString LibelleFenetre(FenetreAnalyse fenetre);

// Entrées du menu « Fenêtre d'analyse » : la transformée présente devient périmée comme
// après un nouvel intervalle (vues effacées), retracer (ce qui montre la fenêtre), puis une
// ligne datée au journal ; la transformée suivante prend la nouvelle fenêtre. Le choix en
// cours, repris, ne fait rien.
void ChoisirFenetreAnalyse(EtatAnalyse& etat, Fenetre& fenetre, FenetreAnalyse choix,
                           const std::function<void()>& retracer);

// Entrées du menu « Échelle du module » : retracer (ce qui montre l'échelle), puis une ligne
// datée au journal. Le choix en cours, repris, ne fait rien.
void ChoisirEchelleModule(EtatAnalyse& etat, EchelleModule choix,
                          const std::function<void()>& retracer);
