#pragma once

// Nombre de cœurs permis à ce processus (son masque d'affinité), au moins 1.
int CoeursDisponibles();
