#pragma once

#include "state/fenetre.h"

#include <QString>

// Texte d'un champ de la fenêtre principale avant toute commande : la fenêtre le montre au
// démarrage, et les fenêtres sans écran partent du même, puisque l'image de résultat le lit
// tant qu'aucun signal ne l'a remplacé.
QString TexteInitial(Champ champ);
