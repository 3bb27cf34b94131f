#pragma once

// Même police partout (menus et boîtes compris) et traduction française des textes de Qt ;
// ne demande aucune fenêtre, seulement une QGuiApplication déjà créée. La traduction vit
// autant que l'application.
void PreparerPoliceEtTraduction();
