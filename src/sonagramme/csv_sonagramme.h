// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>

struct Sonagramme;

// Octets du CSV d'un sonagramme : l'en-tête « Canal;Temps (s); » puis la fréquence k·Fe/N de
// chaque case, puis une ligne par voie et par trame : numéro du canal, temps du centre de la
// trame (f·H + N/2) / Fe, les N/2 + 1 niveaux en dB. Nombres au format du programme à 7
// chiffres, séparateur décimal donné, « ; » entre les champs, CR LF, Windows-1252.
QByteArray OctetsCsvSonagramme(const Sonagramme& s, QChar separateurDecimal);
