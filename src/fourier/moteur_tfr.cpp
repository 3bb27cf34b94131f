#include "fourier/moteur_tfr.h"

#include "common/arrondi.h"
#include "common/pi_programme.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <mutex>

namespace {

// Maximum courant des modules de Travail[0 … N − 1], comparé strictement, rangé en simple.
// La racine étant croissante, le plus grand module est la racine de la plus grande somme
// des carrés : une seule racine par étage, même résultat qu'une racine par case.
void ReleverMaximum(const CanalTFR& canal) {
    float& maximum = *canal.MaxModule;
    if (canal.RemiseAZeroMax) {
        maximum = 0;
    }
    const TableauTravail& re = *canal.TravailRe;
    const TableauTravail& im = *canal.TravailIm;
    double plusGrandCarre = 0;
    for (int32_t i = 0; i < canal.N; ++i) {
        const double carre = re[i] * re[i] + im[i] * im[i];
        plusGrandCarre = carre > plusGrandCarre ? carre : plusGrandCarre;
    }
    const double module = std::sqrt(plusGrandCarre);
    if (module > maximum) {
        maximum = static_cast<float>(module);
    }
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

// Un étage bouclé de portée e (numéro s sur S) ; résultat dans Sortie.
void EtageBoucle(const CanalTFR& canal, EspaceTFR& espace, int32_t H, int32_t e, int s, int S) {
    const int32_t o = H / e;
    const int32_t g = 2 * o;
    const int32_t pasAngle = H / e; // angle v·π/e = angle d'indice v·H/e de la table
    const TableauTravail& re = *canal.TravailRe;
    const TableauTravail& im = *canal.TravailIm;
    for (int32_t t = 0; t < o; ++t) {
        if (canal.Progression) {
            const long double f =
                (static_cast<long double>(t + 1) / o + s) / static_cast<long double>(S + 1);
            canal.Progression(canal.Libelle, static_cast<float>(f));
        }
        for (int32_t v = 0; v < e; ++v) {
            const long double c = espace.CosAngle[v * pasAngle];
            const long double sn = espace.SinAngle[v * pasAngle];
            const int32_t p = t + v * g;
            const int32_t q = p + o;
            const long double rp = re[p];
            const long double ip = im[p];
            const long double rq = re[q];
            const long double iq = im[q];
            espace.SortieRe[t + v * o] = static_cast<double>((rp + c * rq + sn * iq) * 0.5L);
            espace.SortieIm[t + v * o] = static_cast<double>((ip + c * iq - sn * rq) * 0.5L);
            espace.SortieRe[t + (v + e) * o] = static_cast<double>((rp - c * rq - sn * iq) * 0.5L);
            espace.SortieIm[t + (v + e) * o] = static_cast<double>((ip - c * iq + sn * rq) * 0.5L);
        }
    }
}

// Cosinus et sinus des angles v·π/H, v = 0 à H − 1, calculés comme au papillon.
void CalculerAngles(int32_t H, long double* cosinus, long double* sinus) {
    for (int32_t v = 0; v < H; ++v) {
        const long double theta = static_cast<long double>(v) * PiProgramme / H;
        cosinus[v] = std::cos(theta);
        sinus[v] = std::sin(theta);
    }
}

// Les mêmes valeurs pour chaque H puissance de deux, calculées au premier besoin de ce H
// seulement, une fois par processus (call_once : sûr entre fils, lu seulement ensuite). La table
// de H commence à l'indice H − 1, somme des puissances de deux inférieures. Statique : zéro au
// chargement, sans une page touchée avant son premier emploi.
struct AnglesPuissancesDeDeux {
    std::array<long double, CapaciteTFR - 1> cosinus;
    std::array<long double, CapaciteTFR - 1> sinus;
    std::array<std::once_flag, std::bit_width(static_cast<unsigned>(CapaciteTFR / 2))> calculees;
};

const AnglesPuissancesDeDeux& AnglesCalcules(int32_t H) {
    static AnglesPuissancesDeDeux angles;
    const auto debut = static_cast<std::size_t>(H - 1);
    std::call_once(
        angles.calculees[static_cast<std::size_t>(std::countr_zero(static_cast<uint32_t>(H)))],
        [H, debut] { CalculerAngles(H, &angles.cosinus[debut], &angles.sinus[debut]); });
    return angles;
}

void RemplirAngles(EspaceTFR& espace, int32_t H) {
    if (espace.DemiLongueurAngles == H) {
        return;
    }
    if (std::has_single_bit(static_cast<uint32_t>(H)) && H <= CapaciteTFR / 2) {
        const AnglesPuissancesDeDeux& a = AnglesCalcules(H);
        const auto debut = static_cast<std::ptrdiff_t>(H - 1);
        std::copy_n(a.cosinus.begin() + debut, H, espace.CosAngle.begin());
        std::copy_n(a.sinus.begin() + debut, H, espace.SinAngle.begin());
    } else {
        CalculerAngles(H, espace.CosAngle.data(), espace.SinAngle.data());
    }
    espace.DemiLongueurAngles = H;
}

// Recopie de l'étage dans Travail, puis maximum courant du module.
void Recopier(const CanalTFR& canal, const EspaceTFR& espace) {
    std::copy_n(espace.SortieRe.begin(), canal.N, canal.TravailRe->begin());
    std::copy_n(espace.SortieIm.begin(), canal.N, canal.TravailIm->begin());
    ReleverMaximum(canal);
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
    if (S > 0) {
        RemplirAngles(espace, H);
    }
    int32_t e = 1;
    for (int s = 1; s <= S; ++s) {
        e *= 2;
        EtageBoucle(canal, espace, H, e, s, S);
        Recopier(canal, espace);
    }
    Tourner(canal);
}
