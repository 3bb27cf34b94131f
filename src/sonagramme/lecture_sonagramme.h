// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <optional>

struct PointSonagramme;

// Lecture sous le pointeur : canal, temps, fréquence de la case et niveau ; vide hors des
// bandes.
QString SurvolSonagramme(const std::optional<PointSonagramme>& point, QChar separateurDecimal);
