#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

// Une ligne de la table des options d'un programme : tout ce qu'il faut pour la lire, la
// refuser dans une forme de la commande où elle ne sert pas et l'expliquer dans l'usage.
// Options est la structure que la lecture remplit ; le champ dit aussi si l'option est un
// drapeau (bool) ou prend une valeur (le texte qui la suit, pris tel quel).
template <class Options> struct OptionDeclaree {
    using Drapeau = bool Options::*;
    using Valeur = std::optional<QString> Options::*;

    std::string_view nom;       // écrit --nom
    std::string_view nomValeur; // dans l'usage : « --nom VALEUR » ; vide pour un drapeau
    unsigned formes;            // masque des formes de la commande où l'option sert
    using Champ = std::variant<Drapeau, Valeur>;
    Champ champ;
    std::string_view aide; // ligne d'aide en français ; « \n » pour la continuer
    // Autres écritures, séparées par un blanc : une lettre s'écrit -x, un nom --nom ;
    // absentes de l'usage.
    std::string_view autresNoms = std::string_view();

    constexpr bool prendValeur() const { return std::holds_alternative<Valeur>(champ); }
};

// Vrai si l'option figure dans les options lues.
template <class Options>
bool OptionDonnee(const Options& options, const OptionDeclaree<Options>& option) {
    if (const auto* drapeau =
            std::get_if<typename OptionDeclaree<Options>::Drapeau>(&option.champ)) {
        return options.**drapeau;
    }
    return (options.*std::get<typename OptionDeclaree<Options>::Valeur>(option.champ)).has_value();
}

// Vrai si nom est un des mots de noms, séparés par un blanc.
constexpr bool ContientNom(std::string_view noms, std::string_view nom) {
    while (!noms.empty()) {
        const std::size_t blanc = noms.find(' ');
        if (noms.substr(0, blanc) == nom) {
            return true;
        }
        noms = blanc == std::string_view::npos ? std::string_view() : noms.substr(blanc + 1);
    }
    return false;
}

// Vérifiée à la compilation sur chaque table : noms distincts, un nom de valeur pour une
// option à valeur et pour elle seule, une aide et au moins une forme pour chacune.
template <class Options>
constexpr bool TableCoherente(std::span<const OptionDeclaree<Options>> table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const OptionDeclaree<Options>& option = table[i];
        if (option.nom.size() < 2 || option.aide.empty() || option.formes == 0 ||
            option.prendValeur() == option.nomValeur.empty()) {
            return false;
        }
        for (std::size_t j = 0; j < table.size(); ++j) {
            const OptionDeclaree<Options>& autre = table[j];
            if (j != i && (autre.nom == option.nom || ContientNom(autre.autresNoms, option.nom))) {
                return false;
            }
        }
    }
    return true;
}
