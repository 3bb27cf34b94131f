#pragma once

#include <functional>

// Commandes que la fenêtre principale déclenche mais qui vivent dans des dossiers
// plus hauts (résultats, application) ; l'assemblage du programme les branche.
struct CommandesExternes {
    std::function<void()> enregistrer;      // « Enregistrer &transformée (*.csv) »
    std::function<void()> enregistrerSous;  // « Enregistrer trans&formée sous... »
    std::function<void()> exporterBmp;      // « E&xporter BMP »
    std::function<void()> quitter;          // « &Quitter »
    std::function<void()> montrerResultats; // montre la fenêtre de résultats
    std::function<void()> terminer;         // fin de l'application
    std::function<void()> indexAide;        // « Index de l'aide »
    std::function<void()> sommaireAide;     // « Sommaire de l'aide »
    std::function<void()> aideContextuelle; // touche F1
};
