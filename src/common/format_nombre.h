#pragma once

#include <QChar>
#include <QString>

// Format général des nombres : valeur arrondie à P chiffres significatifs (moitiés
// loin de zéro, sur la valeur binaire exacte), notation fixe pour −3 ≤ E ≤ P,
// scientifique sinon (« 9E-5 », « 1,2346E5 »), « 0 » pour les deux zéros.
QString FormatNombre(double valeur, int P, QChar separateurDecimal);
