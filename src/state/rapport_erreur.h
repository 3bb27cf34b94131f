#pragma once

#include "state/dialogues.h"

#include <functional>

// Rapport général d'erreurs : toute entrée appelée par Qt passe par ici, pour
// qu'aucune exception ne traverse la boucle d'événements. Une ErreurSignalee est
// montrée dans une boîte d'erreur, son texte suivi d'un point ; le programme continue.
void AvecRapportErreurs(Dialogues& dialogues, const std::function<void()>& commande);
