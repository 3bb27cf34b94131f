#pragma once

#include <QString>

// Texte de la jauge : libellé, " :", barre de dix caractères, espace, pourcentage, " %".
// Le pourcentage et la tranche sont arrondis au plus proche, moitiés au pair ;
// hors des tranches 0 à 10, pas de barre.
QString TexteProgression(const QString& libelle, float fraction);
