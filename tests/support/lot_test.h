#pragma once

#include "calcul/module_calcul.h"
#include "dessin/module_dessin.h"
#include "lot/calcul_lot.h"
#include "lot/dessin_lot.h"
#include "lot/execution_lot.h"
#include "lot/lot_dossier.h"
#include "lot/options_lot.h"

#include "rendu/enregistrer_image.h"
#include "rendu/rendu_resultat.h"
#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/image_sonagramme.h"
#include "sonagramme/rendu_sonagramme.h"

#include <QStringList>
#include <initializer_list>

// Une exécution de sonagrix-lot dans le processus du test, réglages régionaux français :
// son code de sortie (−1 si les options sont refusées) et ses messages, dans l'ordre.
struct Lot {
    int code = -1;
    QStringList messages;
};

// Une ligne d'arguments écrite en UTF-8 dans le test.
inline QStringList Arguments(std::initializer_list<const char*> textes) {
    QStringList arguments;
    for (const char* texte : textes) {
        arguments << QString::fromUtf8(texte);
    }
    return arguments;
}

// Les tests lient le rendu : le lot y dessine sans charger son module.
inline const ModuleDessin* DessinDirectLot() {
    static const ModuleDessin dessin{
        VersionModuleDessin, nullptr,
        [](const EtatAnalyse& etat, const TextesResultat& textes, FormatImage format) {
            return OctetsImage(DessinerResultat(etat, textes), format);
        },
        &PreparerPoliceAxes,
        [](const Sonagramme& s, QChar separateur, FormatImage format) {
            return OctetsImageSonagramme(
                DessinerSonagramme(s, TailleImageLot(s), Palette::Couleurs, separateur), format);
        }};
    return &dessin;
}

// Et y calculent le sonagramme sans charger le module de calcul.
inline const ModuleCalcul* CalculDirectLot() {
    static const ModuleCalcul calcul{VersionModuleCalcul, &CalculerSonagramme};
    return &calcul;
}

inline Lot ExecuterLotTest(const QStringList& arguments) {
    FixerDessinLot(DessinDirectLot());
    FixerCalculLot(CalculDirectLot());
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
