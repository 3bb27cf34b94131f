#pragma once

#include <functional>

class Dialogues;

// Les signaux des contrôles de la fenêtre ne se branchent que par TSonagrix::brancher, qui fait
// passer chaque gestionnaire par ExecuterGestionnaire.

// Le gestionnaire d'un signal : une erreur va au rapport général d'erreurs (boîte d'erreur,
// le programme continue) quand le signal vient de l'utilisateur ; quand le code l'a émis par
// EmettreCommeUnAppel, elle revient au code qui l'a émis, comme d'un appel ordinaire.
void ExecuterGestionnaire(Dialogues& dialogues, const std::function<void()>& gestionnaire);

// Émet un signal (emettre) pour un changement fait par le code : les gestionnaires s'exécutent
// aussitôt, imbriqués, et la première erreur de l'un d'eux est relancée ici, après le signal.
// Aucune exception ne traverse ainsi les signaux de Qt.
void EmettreCommeUnAppel(const std::function<void()>& emettre);
