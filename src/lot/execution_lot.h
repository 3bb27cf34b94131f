#pragma once

#include "common/reglages_regionaux.h"
#include "lot/options_lot.h"

#include <QString>
#include <functional>

// Codes de sortie de sonagrix-lot.
enum CodeSortieLot { LotReussi = 0, LotEchecEcriture = 1, LotRefuse = 2 };

// Lit le signal, fixe l'intervalle avec les règles de la saisie, calcule la transformée et
// écrit les fichiers demandés, nombres au séparateur des réglages donnés. Chaque message
// destiné à l'utilisateur passe par ecrire.
int ExecuterLot(const OptionsLot& options, const ReglagesRegionaux& reglages,
                const std::function<void(const QString&)>& ecrire);
