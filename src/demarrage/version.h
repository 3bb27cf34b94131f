#pragma once

#include <QString>

// « programme 1.02 » suivi d'une ligne qui dit ce qu'est l'outil.
QString TexteVersion(const QString& programme);
