#pragma once

#include "lot/execution_lot.h"
#include "lot/lot_dossier.h"
#include "lot/options_lot.h"

#include <QStringList>

// Une exécution de sonagrix-lot dans le processus du test, réglages régionaux français :
// son code de sortie (−1 si les options sont refusées) et ses messages, dans l'ordre.
struct Lot {
    int code = -1;
    QStringList messages;
};

inline Lot ExecuterLotTest(const QStringList& arguments) {
    QString erreur;
    const auto options = LireOptionsLot(arguments, erreur);
    Lot lot;
    if (!options) {
        lot.messages << erreur;
        return lot;
    }
    lot.code =
        LancerLot(*options, ReglagesRegionaux{}, [&lot](const QString& m) { lot.messages << m; });
    return lot;
}
