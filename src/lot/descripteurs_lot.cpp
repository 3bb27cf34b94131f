#include "lot/descripteurs_lot.h"

#include "lot/ecriture_groupee.h"

#include <algorithm>
#include <dirent.h>
#include <sys/resource.h>

namespace {

// Ouverts un moment hors des travailleurs : la racine de la sortie, et, au premier dessin,
// le dossier des modules d'image de Qt, un module, une bibliothèque, une police (mesuré dans
// /proc/self/fd : trois au plus à la fois).
constexpr std::size_t Marge = 4;
// Au plus juste, pour un seul travailleur : le compte des ouverts prend déjà ceux que le fil
// des polices tient un moment au départ ; il reste la racine et un module (mesuré : un
// travailleur passe sous 12 avec --images, quand le compte en trouve 8).
constexpr std::size_t MargeSeul = 2;

// Un groupe de fichiers en attente en tient trois fois le nombre (le groupe validé, ceux qui
// attendent, les fichiers remplacés pas encore fermés) ; une livraison entre tant que le
// compte est sous le plafond : elle le dépasse de ses sorties moins une.
std::size_t CoutAttente(std::size_t attente, std::size_t sorties) {
    return 3 * (attente + sorties - 1);
}

// Un travailleur tient ses sorties sans nom (son signal est fermé avant qu'elles s'ouvrent),
// et avec --arborescence son sous-dossier.
std::size_t ParTravailleur(std::size_t sorties, bool sousDossiers) {
    return std::max<std::size_t>(sorties, 1) + (sousDossiers ? 1 : 0);
}

} // namespace

void LeverLimiteDescripteurs() {
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur == limite.rlim_max) {
        return;
    }
    limite.rlim_cur = limite.rlim_max;
    // Refusé (une limite dure infinie au-delà de ce que le noyau permet) : la limite douce reste.
    ::setrlimit(RLIMIT_NOFILE, &limite);
}

std::optional<std::size_t> DescripteursPermis() {
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(limite.rlim_cur);
}

std::optional<std::size_t> DescripteursOuverts() {
    DIR* dossier = ::opendir("/proc/self/fd");
    if (dossier == nullptr) {
        return std::nullopt;
    }
    std::size_t nombre = 0;
    while (const dirent* entree = ::readdir(dossier)) {
        nombre += entree->d_name[0] != '.' ? 1 : 0;
    }
    ::closedir(dossier);
    return nombre > 0 ? nombre - 1 : 0; // sans celui de la lecture
}

std::size_t DescripteursMinimum(std::size_t ouverts, std::size_t sorties, bool sousDossiers) {
    // Un signal à la fois : ses sorties, puis les mêmes dans le groupe validé.
    return ouverts + MargeSeul + ParTravailleur(sorties, sousDossiers) + sorties;
}

std::optional<PartageDescripteurs> PartagerDescripteurs(std::size_t voulus,
                                                        std::optional<std::size_t> permis,
                                                        std::size_t ouverts, std::size_t sorties,
                                                        bool sousDossiers) {
    constexpr std::size_t Plafond = EcritureGroupee::Reglages{}.attenteMax;
    voulus = std::max<std::size_t>(voulus, 1);
    if (!permis) {
        return PartageDescripteurs{voulus, Plafond};
    }
    if (*permis < DescripteursMinimum(ouverts, sorties, sousDossiers)) {
        return std::nullopt;
    }
    const std::size_t parTravailleur = ParTravailleur(sorties, sousDossiers);
    const std::size_t pris = ouverts + Marge + CoutAttente(1, sorties);
    if (*permis < pris + parTravailleur) {
        return PartageDescripteurs{1, 1};
    }
    const std::size_t libres = *permis - ouverts - Marge;
    const std::size_t travailleurs = std::min(voulus, (*permis - pris) / parTravailleur);
    const std::size_t pourAttente = (libres - travailleurs * parTravailleur) / 3;
    const std::size_t attente = std::clamp<std::size_t>(
        pourAttente > sorties - 1 ? pourAttente - (sorties - 1) : 1, 1, Plafond);
    return PartageDescripteurs{travailleurs, attente};
}
