#pragma once

#include <QIcon>

// Icône de l'application : une onde et son spectre, dessinés en 32 × 32.
QIcon IconeSonagrix();
