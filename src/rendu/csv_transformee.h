#pragma once

#include <QByteArray>
#include <cstdint>

struct EtatAnalyse;

// Octets du fichier CSV de la transformée : deux lignes d'en-tête puis une ligne par case
// (fréquence, réel et imaginaire des deux canaux), séparateur « ; », fin de ligne CR LF,
// texte Windows-1252. Le séparateur décimal est celui des réglages régionaux de l'état.
// Pour un signal d'un seul canal, les colonnes du canal 2 valent 0.
QByteArray OctetsTransformee(const EtatAnalyse& etat);

// Fréquence en Hz de la case i d'une transformée de n cases, arrondie en simple précision.
float FrequenceCase(int32_t freqEchant, int32_t n, int32_t i);
