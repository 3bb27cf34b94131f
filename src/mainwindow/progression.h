#pragma once

#include <QString>
#include <cstdint>

// Texte de la jauge : libellé, " :", barre de dix caractères, espace, pourcentage, " %".
// Le pourcentage et la tranche sont arrondis au plus proche, moitiés au pair ;
// hors des tranches 0 à 10, pas de barre.
QString TexteProgression(const QString& libelle, float fraction);
QString TexteProgression(const QString& libelle, int64_t pourcent);
// Pourcentage de la jauge : fraction × 100 (produit exact en long double), arrondi au pair.
int64_t PourcentProgression(float fraction);
