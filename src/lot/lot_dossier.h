#pragma once

#include "common/coeurs_disponibles.h"
#include "common/reglages_regionaux.h"
#include "lot/execution_lot.h"
#include "lot/options_lot.h"

#include <cstddef>
#include <functional>

// Avancement : signaux terminés et nombre total ; appelé sous verrou, un appel à la fois.
using AvancementLot = std::function<void(std::size_t faits, std::size_t total)>;

// Appelé par le travailleur au début de chaque signal, avec son chemin : les tests y lèvent
// une exception pour vérifier qu'elle n'arrête que ce signal.
using EssaiSignal = std::function<void(const QString& signal)>;

// Nombre de travailleurs par défaut : un par cœur permis à ce processus (CoeursDisponibles).
// --taches au-delà de TachesParCoeur × CoeursDisponibles() est ramené à ce plafond.
inline constexpr int TachesParCoeur = 4;

// Travailleurs lancés : demandes (0 : un par cœur), plafonné par cœur et par signal.
std::size_t NombreDeTravailleurs(int demandes, int coeurs, std::size_t signaux);

// La forme à plusieurs signaux : les fichiers de chaque signal dans le dossier, sous son
// nom de base, analysés en parallèle. Les messages d'un signal, précédés de son chemin,
// sortent dans l'ordre des signaux quel que soit le nombre de travailleurs ; la dernière
// ligne les compte. Rend 1 si une écriture a échoué, sinon 2 si un signal est refusé.
// Une exception pendant un signal n'arrête que lui (AvecRapportLot).
int ExecuterDossier(const OptionsLot& options, const ReglagesRegionaux& reglages,
                    const EcrireMessage& ecrire, const AvancementLot& avancement = {},
                    const EssaiSignal& essai = {});

// L'une ou l'autre forme, selon --dossier.
int LancerLot(const OptionsLot& options, const ReglagesRegionaux& reglages,
              const EcrireMessage& ecrire, const AvancementLot& avancement = {});
