// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fftw3.h>

// Plan FFTW réel → complexe en double, fait une fois par taille et gardé jusqu'à la fin du
// programme. La création des plans n'est pas sûre entre fils : elle est gardée par un verrou ;
// l'exécution par fftw_execute_dft_r2c sur des tableaux alloués par fftw_malloc l'est.
fftw_plan PlanR2C(int taille);
