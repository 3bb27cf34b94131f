#pragma once

#include <QString>

struct ModuleCalcul;
struct ReglagesSonagramme;
struct Sonagramme;
struct SignalSonagramme;

// Charge le module de calcul du sonagramme installé avec sonagrix-lot (comme le module de
// dessin) et en fait le calcul des sonagrammes du lot : FFTW n'est chargé que par lui. Rien et
// le message français de l'échec s'il manque.
const ModuleCalcul* ChargerModuleCalcul(QString& erreur);

// Le calcul des sonagrammes du lot : celui du module chargé, ou celui que donne un programme
// qui lie le calcul lui-même (les tests).
void FixerCalculLot(const ModuleCalcul* calcul);

// CalculerSonagramme par le calcul fixé ; lève ErreurSignalee si aucun ne l'est.
void CalculerSonagrammeLot(const SignalSonagramme& signal, const ReglagesSonagramme& reglages,
                           Sonagramme& sortie, int fils);
