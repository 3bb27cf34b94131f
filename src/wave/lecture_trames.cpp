#include "wave/lecture_trames.h"

#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "wave/decodage_echantillons.h"
#include "wave/lecteur_octets.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

// Échantillon d'Octets octets lu comme entier, ou comme flottant ramené à l'échelle de 24 bits.
template <int Octets, bool Flottant> EchantillonConverti Decoder(const uint8_t* o) {
    if constexpr (!Flottant) {
        return {DecoderEchantillon<Octets>(o), DefautFlottant::Aucun};
    } else if constexpr (Octets == 4) {
        return EchantillonDepuisFlottant<false>(Flottant32(o));
    } else {
        static_assert(Octets == 8);
        return EchantillonDepuisFlottant<true>(Flottant64(o));
    }
}

template <int Octets, bool Flottant> EchantillonConverti LireEchantillon(LecteurOctets& lecteur) {
    uint8_t octets[Octets];
    for (uint8_t& o : octets) {
        o = lecteur.lireOctet();
    }
    return Decoder<Octets, Flottant>(octets);
}

// Tampons et maximums des canaux, tenus hors de l'état pendant la lecture d'un bloc : les appels
// de la jauge ne forcent plus à les relire et récrire à chaque trame.
struct Canaux {
    int32_t* valeurs[2];
    int32_t maximum[2];
};

// Range l'échantillon du canal et son maximum : faux pour un flottant refusé.
template <bool Flottant>
bool Ranger(const EchantillonConverti& e, int canal, int32_t j, Canaux& c) {
    if constexpr (Flottant) {
        if (e.defaut != DefautFlottant::Aucun) {
            return false;
        }
    }
    c.valeurs[canal][j] = e.valeur;
    c.maximum[canal] = std::max(c.maximum[canal], e.valeur);
    return true;
}

template <int Octets, bool Flottant, bool Stereo>
std::optional<TrameRefusee> LireCanaux(LecteurOctets& lecteur, int32_t n, Canaux& c,
                                       Fenetre& fenetre) {
    constexpr int Voies = Stereo ? 2 : 1;
    constexpr std::size_t OctetsTrame = std::size_t{Octets} * Voies;
    const QString libelle = QStringLiteral("lues :");
    const float total = static_cast<float>(n);
    // j et n (≤ 2^19) sont exacts en simple précision : le quotient est celui de la
    // précision étendue arrondi ensuite, sans division x87 à chaque trame.
    const auto progression = [&](int32_t j) {
        fenetre.afficherProgression(libelle, static_cast<float>(j) / total);
    };
    const bool jauge = fenetre.montreProgression();
    int32_t j = 1;
    while (j <= n) {
        // Les trames entières déjà lues se décodent sur place, sans un appel par octet.
        const std::span<const uint8_t> bloc = lecteur.enAvance();
        const auto entieres = static_cast<int32_t>(
            std::min<std::size_t>(static_cast<std::size_t>(n - j) + 1, bloc.size() / OctetsTrame));
        if (!Flottant && jauge) {
            // Aucun entier n'est refusé : la jauge de chaque trame du bloc d'abord, les mêmes
            // appels dans le même ordre, puis le décodage d'un trait.
            for (int32_t k = 0; k < entieres; ++k) {
                progression(j + k);
            }
        }
        const uint8_t* o = bloc.data();
        for (int32_t k = 0; k < entieres; ++k, ++j) {
            if (Flottant && jauge) {
                progression(j);
            }
            for (int canal = 0; canal < Voies; ++canal, o += Octets) {
                const EchantillonConverti e = Decoder<Octets, Flottant>(o);
                if (!Ranger<Flottant>(e, canal, j, c)) {
                    // Les octets lus sont ceux de la lecture octet par octet : jusqu'à celui-ci.
                    lecteur.avancer(static_cast<std::size_t>(o + Octets - bloc.data()));
                    return TrameRefusee{j, e.defaut};
                }
            }
        }
        lecteur.avancer(static_cast<std::size_t>(entieres) * OctetsTrame);
        if (entieres == 0) {
            // Trame à cheval sur deux tampons, ou coupée par la fin du fichier : octet par
            // octet, qui lève l'erreur de fin de fichier après le canal lu en entier.
            if (jauge) {
                progression(j);
            }
            for (int canal = 0; canal < Voies; ++canal) {
                const EchantillonConverti e = LireEchantillon<Octets, Flottant>(lecteur);
                if (!Ranger<Flottant>(e, canal, j, c)) {
                    return TrameRefusee{j, e.defaut};
                }
            }
            ++j;
        }
    }
    return std::nullopt;
}

template <int Octets, bool Flottant, bool Stereo>
std::optional<TrameRefusee> Lire(LecteurOctets& lecteur, EtatAnalyse& etat, Fenetre& fenetre) {
    const int32_t n = etat.NbPoints;
    etat.Canal1.preparer(static_cast<std::size_t>(n) + 1);
    if (Stereo) {
        etat.Canal2.preparer(static_cast<std::size_t>(n) + 1);
    }
    Canaux c{{etat.Canal1.data(), etat.Canal2.data()}, {etat.Max1, etat.Max2}};
    // Les maximums reviennent à l'état quelle que soit l'issue, fin de fichier comprise.
    struct Rendre {
        Canaux& c;
        EtatAnalyse& etat;
        ~Rendre() {
            etat.Max1 = c.maximum[0];
            etat.Max2 = c.maximum[1];
        }
    } rendre{c, etat};
    return LireCanaux<Octets, Flottant, Stereo>(lecteur, n, c, fenetre);
}

template <int Octets, bool Flottant>
std::optional<TrameRefusee> SelonVoies(LecteurOctets& lecteur, EtatAnalyse& etat,
                                       Fenetre& fenetre) {
    return etat.NbVoies == 2 ? Lire<Octets, Flottant, true>(lecteur, etat, fenetre)
                             : Lire<Octets, Flottant, false>(lecteur, etat, fenetre);
}

} // namespace

std::optional<TrameRefusee> LireTrames(LecteurOctets& lecteur, const Codage& codage,
                                       EtatAnalyse& etat, Fenetre& fenetre) {
    if (codage.sorte == Codage::Sorte::Flottant) {
        return codage.octets == 4 ? SelonVoies<4, true>(lecteur, etat, fenetre)
                                  : SelonVoies<8, true>(lecteur, etat, fenetre);
    }
    switch (codage.octets) {
    case 1:
        return SelonVoies<1, false>(lecteur, etat, fenetre);
    case 2:
        return SelonVoies<2, false>(lecteur, etat, fenetre);
    case 3:
        return SelonVoies<3, false>(lecteur, etat, fenetre);
    default:
        return SelonVoies<4, false>(lecteur, etat, fenetre);
    }
}
