#pragma once

#include "options/ligne_lue.h"
#include "options/option_declaree.h"

#include <span>
#include <vector>

// La lecture d'une ligne de commande d'après la table des options du programme.

template <class Options>
std::vector<EcritureOption> EcrituresDesOptions(std::span<const OptionDeclaree<Options>> table) {
    std::vector<EcritureOption> ecritures;
    for (const OptionDeclaree<Options>& option : table) {
        ecritures.push_back({option.nom, option.autresNoms, option.prendValeur()});
    }
    return ecritures;
}

template <class Options>
LigneLue DecouperLigne(const QStringList& arguments, std::span<const OptionDeclaree<Options>> table,
                       ArgumentsOptions regle) {
    return DecouperLigne(arguments, EcrituresDesOptions(table), regle);
}

// Reporte dans options chaque option lue (drapeau levé, valeur telle que donnée).
template <class Options>
void ReporterOptions(const LigneLue& ligne, std::span<const OptionDeclaree<Options>> table,
                     Options& options) {
    for (const ElementLu& element : ligne.elements) {
        if (element.option < 0) {
            continue;
        }
        const OptionDeclaree<Options>& option = table[static_cast<std::size_t>(element.option)];
        if (const auto* drapeau =
                std::get_if<typename OptionDeclaree<Options>::Drapeau>(&option.champ)) {
            options.** drapeau = true;
        } else {
            options.*std::get<typename OptionDeclaree<Options>::Valeur>(option.champ) =
                element.texte;
        }
    }
}

// Les arguments libres, dans l'ordre.
QStringList ArgumentsLibres(const LigneLue& ligne);
