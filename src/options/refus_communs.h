#pragma once

#include "options/ligne_lue.h"
#include "options/option_declaree.h"

#include <QString>
#include <optional>
#include <span>

// Refus que les deux programmes écrivent de la même façon, sans point final.
QString TexteOptionInconnue(const QString& argument);
QString TexteCheminVide();
QString TexteCheminVideApres(std::string_view nomOption);

// Vrai pour une valeur d'option qui est un chemin (d'après son nom dans l'usage).
bool ValeurEstUnChemin(std::string_view nomValeur);

// Premier chemin vide de la ligne, argument libre ou valeur d'une option de chemin : un nom
// vide ne désigne aucun fichier, il serait sinon pris pour le dossier courant ou « introuvable ».
template <class Options>
std::optional<QString> PremierCheminVide(const LigneLue& ligne,
                                         std::span<const OptionDeclaree<Options>> table) {
    for (const ElementLu& element : ligne.elements) {
        if (!element.texte.isEmpty()) {
            continue;
        }
        if (element.option < 0) {
            return TexteCheminVide();
        }
        const OptionDeclaree<Options>& option = table[static_cast<std::size_t>(element.option)];
        if (option.prendValeur() && ValeurEstUnChemin(option.nomValeur)) {
            return TexteCheminVideApres(option.nom);
        }
    }
    return std::nullopt;
}
