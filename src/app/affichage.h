#pragma once

// Vrai si un affichage peut être cherché ; sinon écrit le message français sur l'erreur
// standard. Ne vérifie que l'environnement : un serveur injoignable se voit à l'ouverture.
bool AffichageDisponible();

// À appeler autour de la création de l'application Qt. Entre les deux, un échec fatal de
// Qt à ouvrir l'affichage (serveur injoignable, connexion refusée, greffon de plateforme
// absent) termine le programme par le message français et le code 1, au lieu d'un arrêt
// brutal ; les avertissements de Qt sont retenus, puis rendus si l'ouverture réussit.
void DebutOuvertureAffichage();
void FinOuvertureAffichage();
