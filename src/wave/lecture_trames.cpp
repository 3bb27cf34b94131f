#include "wave/lecture_trames.h"

#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "wave/decodage_echantillons.h"
#include "wave/lecteur_octets.h"

#include <algorithm>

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

template <int Octets, bool Flottant, bool Stereo>
std::optional<TrameRefusee> Lire(LecteurOctets& lecteur, EtatAnalyse& etat, Fenetre& fenetre) {
    const int32_t n = etat.NbPoints;
    const QString libelle = QStringLiteral("lues :");
    const float total = static_cast<float>(n);
    for (int32_t j = 1; j <= n; ++j) {
        // j et n (≤ 2^19) sont exacts en simple précision : le quotient est celui de la
        // précision étendue arrondi ensuite, sans division x87 à chaque trame.
        fenetre.afficherProgression(libelle, static_cast<float>(j) / total);
        for (int canal = 0; canal < (Stereo ? 2 : 1); ++canal) {
            const EchantillonConverti e = LireEchantillon<Octets, Flottant>(lecteur);
            if constexpr (Flottant) {
                if (e.defaut != DefautFlottant::Aucun) {
                    return TrameRefusee{j, e.defaut};
                }
            }
            (canal == 0 ? etat.Canal1 : etat.Canal2)[j] = e.valeur;
            int32_t& maximum = canal == 0 ? etat.Max1 : etat.Max2;
            maximum = std::max(maximum, e.valeur);
        }
    }
    return std::nullopt;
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
