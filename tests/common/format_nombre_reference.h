#pragma once

#include <QChar>
#include <QString>

// Première mise en œuvre du format général des nombres, lente mais directe : le
// développement exact tronqué, puis l'arrondi des moitiés loin de zéro. Les tests
// comparent FormatNombre à elle.
QString FormatNombreReference(double valeur, int P, QChar separateurDecimal);
