#pragma once

#include "options/option_declaree.h"

#include <QString>
#include <span>
#include <string_view>
#include <vector>

// Une ligne de la liste des options dans l'usage : ce qu'on écrit, et ce que cela fait.
struct LigneUsage {
    QString ecriture;
    std::string_view aide; // « \n » : la suite, alignée sous la première ligne
};

// « ␣␣écriture » complétée à largeur, puis l'aide ; chaque ligne finit par « \n ». Une
// écriture trop longue est seule sur sa ligne, l'aide en dessous.
QString TexteLignesUsage(const std::vector<LigneUsage>& lignes, int largeur);

QString EcritureDansLUsage(std::string_view nom, std::string_view nomValeur);

// Les options de la table, dans son ordre, écrites comme dans l'usage : « --nom VALEUR ».
template <class Options>
std::vector<LigneUsage> LignesUsageDesOptions(std::span<const OptionDeclaree<Options>> table) {
    std::vector<LigneUsage> lignes;
    for (const OptionDeclaree<Options>& option : table) {
        lignes.push_back({EcritureDansLUsage(option.nom, option.nomValeur), option.aide});
    }
    return lignes;
}
