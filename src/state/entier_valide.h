#pragma once

#include <QString>

class Dialogues;

// Vrai quand le texte n'a que des chiffres décimaux (le texte vide aussi) ; sinon une
// seule boîte « Entrer une expression valide de nombre entier », puis faux.
bool EntierValide(const QString& texte, Dialogues& dialogues);

// Le texte de cette boîte.
QString TexteEntierInvalide();
