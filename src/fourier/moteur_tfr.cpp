#include "fourier/moteur_tfr.h"

#include "common/arrondi.h"
#include "fourier/angles_tfr.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <utility>

static_assert(DemiLongueurTable == CapaciteTFR / 2, "la table couvre le dernier étage de N = 4096");

namespace {

// Maximum courant des modules des cases 0 à N − 1 d'un étage (re, im), comparé strictement,
// rangé en simple. La racine étant croissante, le plus grand module est la racine de la plus
// grande somme des carrés : une seule racine par étage, même résultat qu'une racine par case.
// Quatre maxima partiels, réunis à la fin : le maximum est exact (ni arrondi ni NaN, les
// carrés sont tous ≥ +0), l'ordre n'y change rien, et les comparaisons ne s'attendent plus.
void ReleverMaximum(const CanalTFR& canal, const double* re, const double* im) {
    float& maximum = *canal.MaxModule;
    if (canal.RemiseAZeroMax) {
        maximum = 0;
    }
    constexpr int32_t Partiels = 4;
    double plusGrands[Partiels] = {0, 0, 0, 0};
    int32_t i = 0;
    for (; i + Partiels <= canal.N; i += Partiels) {
        for (int32_t k = 0; k < Partiels; ++k) {
            const double carre = re[i + k] * re[i + k] + im[i + k] * im[i + k];
            plusGrands[k] = carre > plusGrands[k] ? carre : plusGrands[k];
        }
    }
    for (; i < canal.N; ++i) {
        const double carre = re[i] * re[i] + im[i] * im[i];
        plusGrands[0] = carre > plusGrands[0] ? carre : plusGrands[0];
    }
    const double plusGrandCarre =
        std::max(std::max(plusGrands[0], plusGrands[1]), std::max(plusGrands[2], plusGrands[3]));
    const double module = std::sqrt(plusGrandCarre);
    if (module > maximum) {
        maximum = static_cast<float>(module);
    }
}

void ReleverMaximum(const CanalTFR& canal) {
    ReleverMaximum(canal, canal.TravailRe->data(), canal.TravailIm->data());
}

// Échantillon n pondéré, en précision étendue comme les papillons.
long double Pondere(const CanalTFR& canal, int32_t n) {
    return static_cast<long double>(canal.echantillons[n]) * canal.Poids[n];
}

// Premier étage (e = 1, w = 1) : somme et différence exactes sur les entiers, puis moitié.
void PremierEtage(const CanalTFR& canal, int32_t H) {
    const int32_t* x = canal.echantillons;
    if (canal.Poids != nullptr) {
        for (int32_t d = 0; d < H; ++d) {
            const long double a = Pondere(canal, d);
            const long double b = Pondere(canal, d + H);
            (*canal.TravailRe)[d] = static_cast<double>((a + b) * 0.5L);
            (*canal.TravailIm)[d] = 0;
            (*canal.TravailRe)[d + H] = static_cast<double>((a - b) * 0.5L);
            (*canal.TravailIm)[d + H] = 0;
        }
        return;
    }
    for (int32_t d = 0; d < H; ++d) {
        const int64_t a = x[d];
        const int64_t b = x[d + H];
        (*canal.TravailRe)[d] = static_cast<double>(a + b) / 2.0;
        (*canal.TravailIm)[d] = 0;
        (*canal.TravailRe)[d + H] = static_cast<double>(a - b) / 2.0;
        (*canal.TravailIm)[d + H] = 0;
    }
}

// Cosinus et sinus des angles v·π/H d'un calcul : l'angle v est à l'indice v·Pas.
struct AnglesTFR {
    const long double* Cosinus = nullptr;
    const long double* Sinus = nullptr;
    int32_t Pas = 1;
};

// Papillon : cases p et q = p + o de l'étage précédent vers les cases a et b = a + e·o de
// l'étage. Toujours les mêmes opérations, quel que soit l'ordre de parcours : chaque papillon
// lit et écrit ses seules cases.
struct Etage {
    const double* Re;
    const double* Im;
    double* SortieRe;
    double* SortieIm;

    void Papillon(long double c, long double sn, int32_t p, int32_t q, int32_t a, int32_t b) const {
        const long double rp = Re[p];
        const long double ip = Im[p];
        const long double rq = Re[q];
        const long double iq = Im[q];
        SortieRe[a] = static_cast<double>((rp + c * rq + sn * iq) * 0.5L);
        SortieIm[a] = static_cast<double>((ip + c * iq - sn * rq) * 0.5L);
        SortieRe[b] = static_cast<double>((rp - c * rq - sn * iq) * 0.5L);
        SortieIm[b] = static_cast<double>((ip - c * iq + sn * rq) * 0.5L);
    }
};

// Un étage bouclé de portée e (numéro s sur S), de etage.Re/Im vers etage.SortieRe/Im ;
// papillon (t, v), avec o = H/e et g = 2·o : p = t + v·g, a = t + v·o. Avec un rappel de
// progression, un appel par groupe t, dans l'ordre de toujours ; sans rappel (le lot), v à
// l'extérieur : cosinus et sinus lus une fois par v, cases parcourues à la suite.
void EtageBoucle(const CanalTFR& canal, const Etage& etage, const AnglesTFR& angles, int32_t H,
                 int32_t e, int s, int S) {
    const int32_t o = H / e;
    const int32_t g = 2 * o;
    const int32_t pasAngle = H / e * angles.Pas; // angle v·π/e = angle d'indice v·H/e
    const long double* const cosinus = angles.Cosinus;
    const long double* const sinus = angles.Sinus;
    const int32_t ecart = e * o; // b − a
    if (!canal.Progression) {
        for (int32_t v = 0; v < e; ++v) {
            const long double c = cosinus[v * pasAngle];
            const long double sn = sinus[v * pasAngle];
            const int32_t p0 = v * g;
            const int32_t a0 = v * o;
            for (int32_t t = 0; t < o; ++t) {
                etage.Papillon(c, sn, p0 + t, p0 + t + o, a0 + t, a0 + t + ecart);
            }
        }
        return;
    }
    for (int32_t t = 0; t < o; ++t) {
        const long double f =
            (static_cast<long double>(t + 1) / o + s) / static_cast<long double>(S + 1);
        canal.Progression(canal.Libelle, static_cast<float>(f));
        for (int32_t v = 0; v < e; ++v) {
            const int32_t p = t + v * g;
            const int32_t a = t + v * o;
            etage.Papillon(cosinus[v * pasAngle], sinus[v * pasAngle], p, p + o, a, a + ecart);
        }
    }
}

// Spectre[Z + m] = Travail[m], puis Spectre[m] = Travail[N − Z + m].
void Tourner(const CanalTFR& canal) {
    const int32_t N = canal.N;
    const int32_t Z = canal.IndiceZero;
    for (int32_t m = 0; m < N - Z; ++m) {
        (*canal.SpectreRe)[Z + m] = static_cast<float>((*canal.TravailRe)[m]);
        (*canal.SpectreIm)[Z + m] = static_cast<float>((*canal.TravailIm)[m]);
    }
    for (int32_t m = 0; m < Z; ++m) {
        (*canal.SpectreRe)[m] = static_cast<float>((*canal.TravailRe)[N - Z + m]);
        (*canal.SpectreIm)[m] = static_cast<float>((*canal.TravailIm)[N - Z + m]);
    }
}

} // namespace

int NombreEtages(int32_t N) {
    const int32_t H = N / 2;
    if (H < 1) {
        return 0; // un seul échantillon : pas de logarithme de 0
    }
    return static_cast<int>(ArrondiPair(std::log(static_cast<long double>(H)) / std::log(2.0L)));
}

void TransformerCanal(const CanalTFR& canal, EspaceTFR& espace) {
    const int32_t N = canal.N;
    const int32_t H = N / 2;
    if (N == 1) {
        // La transformée d'un seul échantillon est l'échantillon lui-même.
        // Le poids d'un échantillon seul vaut 1 : la fenêtre n'y change rien.
        (*canal.TravailRe)[0] = canal.echantillons[0];
        (*canal.TravailIm)[0] = 0;
        ReleverMaximum(canal);
        if (canal.ApresPremierEtage) {
            canal.ApresPremierEtage();
        }
        Tourner(canal);
        return;
    }
    PremierEtage(canal, H);
    if (canal.ApresPremierEtage) {
        canal.ApresPremierEtage();
    }
    const int S = NombreEtages(N);
    if (S == 0) {
        // N = 2 : sans étage bouclé, le maximum est relevé sur le premier étage.
        ReleverMaximum(canal);
    }
    // N = 2^E (LongAna) : H est une puissance de deux et la table suffit. Sans étage bouclé
    // (S = 0), aucun angle ne sert : le pas n'est pas calculé, H pouvant y valoir 0.
    assert(S == 0 || (std::has_single_bit(static_cast<uint32_t>(H)) && H <= DemiLongueurTable));
    const AnglesTFR angles{CosinusTable.data(), SinusTable.data(),
                           S > 0 ? DemiLongueurTable / H : 0};
    // Les étages vont et viennent entre Travail et Sortie, sans recopie : le dernier seul est
    // recopié dans Travail s'il finit dans Sortie. Maximum relevé après chaque étage.
    double* re = canal.TravailRe->data();
    double* im = canal.TravailIm->data();
    double* sortieRe = espace.SortieRe.data();
    double* sortieIm = espace.SortieIm.data();
    int32_t e = 1;
    for (int s = 1; s <= S; ++s) {
        e *= 2;
        EtageBoucle(canal, Etage{re, im, sortieRe, sortieIm}, angles, H, e, s, S);
        ReleverMaximum(canal, sortieRe, sortieIm);
        std::swap(re, sortieRe);
        std::swap(im, sortieIm);
    }
    if (re != canal.TravailRe->data()) {
        std::copy_n(re, N, canal.TravailRe->data());
        std::copy_n(im, N, canal.TravailIm->data());
    }
    Tourner(canal);
}
