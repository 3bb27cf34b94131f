#include "wave/parcours_sections.h"

#include "wave/entete_wave.h"

std::optional<SectionTrouvee> ChercherSection(const LectureDirecte& lire, int64_t depart,
                                              const char (&id)[5]) {
    int64_t position = depart;
    uint8_t e[8];
    // Chaque tour avance d'au moins 8 octets : le parcours finit avec le fichier, ou avant.
    for (int pas = 0; pas <= SectionsParcourues && lire(position, e, sizeof e); ++pas) {
        const auto longueur = static_cast<uint32_t>(NombreQuatreOctets(e[4], e[5], e[6], e[7]));
        if (BaliseEst(Balise{e[0], e[1], e[2], e[3]}, id)) {
            return SectionTrouvee{position, longueur};
        }
        position = SectionSuivante(position, longueur);
    }
    return std::nullopt;
}
