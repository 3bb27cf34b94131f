#pragma once

// Ancien emplacement, gardé le temps que le traitement par lot inclue state/entier_valide.h.
#include "state/entier_valide.h"
