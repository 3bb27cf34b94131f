#pragma once

// Réglages de l'application Qt que partagent le programme et les tests, pour que les tests
// voient l'application comme l'utilisateur : à appeler une fois l'application créée.

// Même police partout (menus et boîtes compris) et traduction française des textes de Qt ;
// ne demande aucune fenêtre. La traduction vit autant que l'application.
void PreparerPoliceEtTraduction();

// Style classique des fenêtres (titres des groupes sur leur cadre, reliefs des panneaux),
// puis police et traduction. Demande une QApplication.
void PreparerApplication();
