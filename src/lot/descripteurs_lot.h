#pragma once

#include <cstddef>
#include <optional>

// Le partage des descripteurs de fichiers entre les travailleurs de --dossier et les fichiers
// qui attendent leur groupe.
struct PartageDescripteurs {
    std::size_t travailleurs = 1;
    std::size_t attente = 1; // fichiers en attente permis, hors groupe validé
};

// Lève la limite douce RLIMIT_NOFILE jusqu'à la limite dure : le lot ne se sert pas de
// select(), rien ne l'oblige à rester sous l'ancienne valeur.
void LeverLimiteDescripteurs();

// Combien de descripteurs la limite laisse ; rien quand elle n'est pas bornée.
std::optional<std::size_t> DescripteursPermis();

// Descripteurs ouverts par le processus en ce moment ; rien quand on ne peut les compter.
std::optional<std::size_t> DescripteursOuverts();

// Le partage qui tient sous permis, quand ouverts descripteurs le sont déjà et que chaque
// signal écrit sorties fichiers ; moins de travailleurs que voulus si la limite l'exige, rien
// si même un seul ne tient pas. sousDossiers : chaque travailleur tient aussi son dossier.
std::optional<PartageDescripteurs> PartagerDescripteurs(std::size_t voulus,
                                                        std::optional<std::size_t> permis,
                                                        std::size_t ouverts, std::size_t sorties,
                                                        bool sousDossiers);

// Le moins de descripteurs permis qui laisse travailler un travailleur.
std::size_t DescripteursMinimum(std::size_t ouverts, std::size_t sorties, bool sousDossiers);
