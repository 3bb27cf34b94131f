#pragma once

#include <functional>

class QWidget;

// Lance l'action une fois la fenêtre exposée et peinte par le serveur d'affichage (ou, faute
// d'exposition, au bout d'une seconde) : une ouverture lancée dès le démarrage laisse ainsi voir
// la fenêtre et sa jauge au lieu d'un rectangle vide. La fenêtre doit déjà être montrée.
void ApresPremiereExposition(QWidget& fenetre, std::function<void()> action);
