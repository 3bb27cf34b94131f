#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// Parcours des sections d'un fichier RIFF par leurs identifiants et leurs longueurs : une
// section est un identifiant de 4 caractères, une longueur de 4 octets (non signée,
// petit-boutiste), son contenu, puis un octet de bourrage quand la longueur est impaire.

// Lit les n octets qui commencent à une position du fichier ; faux s'il n'y en a pas autant.
using LectureDirecte = std::function<bool(int64_t position, uint8_t* destination, size_t n)>;

// Position de la section qui suit celle de cette position et de cette longueur.
constexpr int64_t SectionSuivante(int64_t position, uint32_t longueur) {
    return position + 8 + longueur + (longueur & 1u);
}

// Une section atteinte par le parcours : sa position et la longueur qu'elle annonce.
struct SectionTrouvee {
    int64_t position = 0;
    uint32_t longueur = 0;
};

// Sections passées au plus par un parcours : un vrai fichier en a quelques-unes, un fichier
// de zéros une tous les 8 octets ; le parcours d'un en-tête hostile reste ainsi borné.
inline constexpr int SectionsParcourues = 4096;

// Première section d'identifiant id atteinte en partant de la section à la position
// depart. Vide quand le parcours ne peut pas l'atteindre : un en-tête de section coupé par
// la fin du fichier, une longueur qui mène au-delà de la fin, ou plus de
// SectionsParcourues sections passées.
std::optional<SectionTrouvee> ChercherSection(const LectureDirecte& lire, int64_t depart,
                                              const char (&id)[5]);
