#pragma once

#include "demarrage/police_traduction.h"

// Réglages de l'application Qt que partagent le programme et les tests, pour que les tests
// voient l'application comme l'utilisateur : à appeler une fois l'application créée.

// Style classique des fenêtres (titres des groupes sur leur cadre, reliefs des panneaux),
// réglages des boîtes de fichiers propres au processus, puis police et traduction. Demande une
// QApplication.
void PreparerApplication();
