#pragma once

#include "ecoute/format_ecoute.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

// Trames à faire entendre, recopiées de l'état : l'écoute continue ainsi même si un autre
// signal est ouvert entre-temps.
struct ExtraitEcoute {
    SignalEcoute signal;
    int32_t premiere = 1;        // numéro de la première trame (à partir de 1)
    std::vector<int32_t> canal1; // échantillons signés, dans l'ordre du fichier
    std::vector<int32_t> canal2; // vide en mono
    int64_t trames() const { return static_cast<int64_t>(canal1.size()); }
};

// Octets à envoyer à la sortie, trame après trame, dans le format choisi : les échantillons
// du fichier, sans rien ajouter ni retirer aux bouts. Une conversion vers moins de bits
// arrondit au plus proche ; deux canaux sur une voie en font la moyenne ; une autre
// fréquence que celle du signal le rééchantillonne (libsamplerate).
QByteArray OctetsEcoute(const ExtraitEcoute& extrait, const FormatEcoute& format);
