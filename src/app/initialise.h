#pragma once

#include "common/reglages_regionaux.h"

#include <QString>

struct EtatAnalyse;
class Fenetre;

// Préparation de l'état et du journal au démarrage. Si le journal ne peut être créé,
// le démarrage se termine quand même, une boîte d'erreur dit pourquoi, et le journal
// reste désactivé pour le reste de la session.
void Initialise(EtatAnalyse& etat, Fenetre& fenetre, const QString& repertoireTravail,
                const ReglagesRegionaux& reglages);
