#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

// Ce qu'un programme déclare de ses options pour que la ligne de commande soit découpée.
struct EcritureOption {
    std::string_view nom;
    std::string_view autresNoms; // séparés par un blanc
    bool prendValeur = false;
};

// Quels arguments sont des options : tous ceux qui commencent par un tiret (sauf « - »), ou
// seulement ceux qui commencent par « -- » et les écritures d'une lettre déclarées.
enum class ArgumentsOptions { ToutTiret, DoubleTiret };

// Un argument lu, dans l'ordre de la ligne : une option (son rang dans la table, sa valeur)
// ou un argument libre (rang −1, son texte).
struct ElementLu {
    int option = -1;
    QString texte;
};

struct FauteLigne {
    enum class Genre { OptionInconnue, OptionEnDouble, ValeurManquante };
    Genre genre;
    QString argument;
    std::size_t elementsAvant = 0; // éléments lus avant la faute
};

// La ligne découpée jusqu'à sa première faute : le premier refus l'emporte.
struct LigneLue {
    std::vector<ElementLu> elements;
    std::optional<FauteLigne> faute;
};

// Seules les écritures exactes -x et --nom sont des options (ni --nom=valeur, ni -nom, ni
// abréviation, ni majuscules) ; une valeur est l'argument suivant, pris tel quel même s'il
// commence par un tiret ; une option à valeur donnée deux fois est une faute, un drapeau
// répété non ; après « -- », tout est argument libre.
LigneLue DecouperLigne(const QStringList& arguments, const std::vector<EcritureOption>& options,
                       ArgumentsOptions regle);
