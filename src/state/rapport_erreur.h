#pragma once

#include "state/dialogues.h"

#include <QString>
#include <exception>
#include <functional>

// Texte de la boîte d'erreur pour une exception : le texte français d'une ErreurSignalee
// suivi d'un point, « Mémoire insuffisante. », le what() d'une autre exception standard
// suivi d'un point, « Erreur inattendue. » pour toute autre chose. Dans un bloc catch :
// TexteErreur(std::current_exception()) ; l'exception ne doit pas être nulle.
QString TexteErreur(const std::exception_ptr& exception);

// Rapport général d'erreurs : toute entrée appelée par Qt passe par ici, pour
// qu'aucune exception ne traverse la boucle d'événements. L'exception est montrée dans
// une boîte d'erreur, avec le texte de TexteErreur ; le programme continue.
void AvecRapportErreurs(Dialogues& dialogues, const std::function<void()>& commande);
