#pragma once

class QWidget;

// Donne à chaque contrôle de la fenêtre principale un nom et une description pour les
// lecteurs d'écran, d'après son nom d'objet ; ne touche ni aux positions ni aux tailles.
void NommerControles(QWidget& fenetre);
