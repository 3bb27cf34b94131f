#pragma once

#include "state/fenetre.h"

#include <QString>
#include <cstddef>
#include <string_view>

// Tout ce qu'on sait d'un champ texte de la fenêtre principale, en un seul endroit : la
// fenêtre le crée et le nomme pour les lecteurs d'écran d'après sa ligne, et les fenêtres
// sans écran partent de son texte initial.
struct DescriptionChamp {
    Champ champ;
    std::string_view objet;        // nom de l'objet Qt
    std::string_view texteInitial; // texte avant toute commande
    std::string_view legende;      // panneau dont le texte donne le nom accessible, ou vide
    std::string_view nom;          // nom accessible quand il n'y a pas de légende
    std::string_view description;  // description accessible
};

inline constexpr DescriptionChamp TableChamps[] = {
    {Champ::NomWave, "NomWave", "Nom du fichier signal (*.wav)", "Panel1", "",
     "Chemin du fichier WAVE ouvert"},
    {Champ::NomTrans, "NomTrans", "Nom du fichier \"transformé\" (*.csv)", "Panel2", "",
     "Chemin du fichier CSV où la transformée sera enregistrée"},
    {Champ::TailleFic, "TailleFic", "Taille du fichier", "Panel3", "",
     "Taille du fichier signal en octets"},
    {Champ::Format, "Format", "Format audio", "Panel4", "",
     "Format audio lu dans l'en-tête du fichier"},
    {Champ::NbCanaux, "NbCanaux", "Mono ou stéréo", "Panel5", "", "Mono ou stéréo"},
    {Champ::FrEch, "FrEch", "Fréquence d'échantillonnage", "Panel6", "",
     "Fréquence d'échantillonnage en hertz"},
    {Champ::NbEch, "NbEch", "Nombre d'échantillons", "Panel7", "",
     "Nombre d'échantillons de chaque canal"},
    {Champ::Dyn, "Dyn", "8 bits ou 16 bits", "Panel8", "",
     "Bits par échantillon, entiers (8 à 32) ou flottants (32 ou 64)"},
    {Champ::Duree, "Duree", "Durée", "Panel9", "", "Durée du signal en secondes"},
    {Champ::Ana1, "Ana1", "1er pt", "", "Premier point de l'analyse",
     "Première trame de l'intervalle transformé, à partir de 1"},
    {Champ::Expo, "Expo", "NN", "", "Exposant de la longueur d'analyse",
     "Exposant e : l'intervalle compte N = 2^e points, au plus 4096"},
    {Champ::AnaLong, "AnaLong", "Nb pts", "", "Nombre de points analysés",
     "N = 2^e, calculé d'après l'exposant"},
    {Champ::AnaFin, "AnaFin", "Dernier pt", "", "Dernier point de l'analyse",
     "Dernière trame de l'intervalle transformé"},
    {Champ::PremierPoint, "PremierPoint", "Gauche", "", "Première trame affichée",
     "Numéro de la trame au bord gauche"},
    {Champ::DernierPoint, "DernierPoint", "Droite", "", "Dernière trame affichée",
     "Numéro de la trame au bord droit"},
    {Champ::PremFreq, "PremFreq", "Gauche", "", "Première raie affichée",
     "Indice de la raie au bord gauche"},
    {Champ::DernFreq, "DernFreq", "Droite", "", "Dernière raie affichée",
     "Indice de la raie au bord droit"},
};

// Une ligne par champ, dans l'ordre de l'énumération : la ligne d'un champ est à son rang.
constexpr bool TableChampsComplete() {
    if (std::size(TableChamps) != static_cast<std::size_t>(Champ::Nombre)) {
        return false;
    }
    for (std::size_t i = 0; i < std::size(TableChamps); ++i) {
        if (TableChamps[i].champ != static_cast<Champ>(i) || TableChamps[i].objet.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(TableChampsComplete(), "chaque champ a sa ligne, à son rang, dans TableChamps");

constexpr const DescriptionChamp& DescriptionDe(Champ champ) {
    return TableChamps[static_cast<std::size_t>(champ)];
}

// Un texte de la table, pour Qt.
inline QString TexteDeTable(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}
