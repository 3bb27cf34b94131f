#pragma once

#include <QString>

struct EtatAnalyse;
class Dialogues;

// Vrai quand un signal WAVE PCM utilisable est chargé ; sinon une seule boîte
// « Il n'y a pas de fichier WAVE PCM valide chargé », puis faux.
bool SignalCharge(const EtatAnalyse& etat, Dialogues& dialogues);

// Le texte de cette boîte.
QString TexteSansSignal();
