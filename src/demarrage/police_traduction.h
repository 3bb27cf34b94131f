#pragma once

#include <QFont>

// Même police partout (menus et boîtes compris) et traduction française des textes de Qt ;
// ne demande aucune fenêtre, seulement une QGuiApplication déjà créée. La traduction vit
// autant que l'application.
void PreparerPoliceEtTraduction();

// La police des fenêtres du programme et de ses images : Liberation Sans, 11 pixels.
QFont PoliceDuProgramme();
