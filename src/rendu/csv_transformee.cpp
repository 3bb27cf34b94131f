#include "rendu/csv_transformee.h"

#include "common/format_nombre.h"
#include "common/windows1252.h"
#include "state/etat_analyse.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

constexpr int ChiffresCsv = 15;

// Au plus 15 chiffres, signe, séparateur, « E- » et trois chiffres d'exposant.
constexpr qsizetype OctetsParNombre = 24;

long double PasFrequence(int32_t freqEchant, int32_t n) {
    return static_cast<long double>(freqEchant) / n;
}

// i + 1 − n / 2 est un entier exact en long double : le même produit que FrequenceCase.
float FrequenceDuPas(long double pas, int32_t n, int32_t i) {
    return static_cast<float>(pas * static_cast<long double>(int64_t{i} + 1 - n / 2));
}

// Les fréquences des cases d'une transformée de n cases, arrondies comme FrequenceCase. Pour
// n puissance de deux (au plus 2^21), freqEchant / n et ses produits par i + 1 − n / 2 sont
// exacts en double : leur unique arrondi en simple précision est celui du long double, sans
// passer par le x87.
class Frequences {
public:
    Frequences(int32_t freqEchant, int32_t n)
        : n_(n), exactes_(n > 0 && n <= (1 << 21) && std::has_single_bit(static_cast<uint32_t>(n))),
          pas_(exactes_ ? static_cast<double>(freqEchant) / n : 0),
          pasLong_(n > 0 && !exactes_ ? PasFrequence(freqEchant, n) : 0) {}

    float operator()(int32_t i) const {
        if (exactes_) {
            return static_cast<float>(pas_ * static_cast<double>(int64_t{i} + 1 - n_ / 2));
        }
        return FrequenceDuPas(pasLong_, n_, i);
    }

private:
    int32_t n_;
    bool exactes_;
    double pas_;
    long double pasLong_;
};

} // namespace

float FrequenceCase(int32_t freqEchant, int32_t n, int32_t i) {
    return FrequenceDuPas(PasFrequence(freqEchant, n), n, i);
}

QByteArray OctetsTransformee(const EtatAnalyse& etat) {
    const int32_t n = std::max(etat.LongAna, int32_t{0});
    const bool stereo = etat.NbVoies == 2;
    // Un caractère seul donne un octet Windows-1252 (« ? » s'il n'y est pas).
    const char separateur = EnWindows1252(QString(etat.Reglages.separateurDecimal)).front();

    QByteArray sortie =
        EnWindows1252(QStringLiteral("Voies :;Canal 1;;Canal 2\r\n"
                                     "Fréquence (Hz);Partie réelle;Partie "
                                     "imaginaire;Partie réelle;Partie imaginaire\r\n"));
    const qsizetype entete = sortie.size();
    // Les nombres sont écrits en place dans un tampon de taille majorée, puis coupé.
    sortie.resize(entete + static_cast<qsizetype>(n) * (5 * OctetsParNombre + 6));
    char* p = sortie.data() + entete;
    const Frequences frequence(etat.FreqEchant, n);
    for (int32_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double ligne[5] = {frequence(i), etat.Spectre1Re[k], etat.Spectre1Im[k],
                                 stereo ? etat.Spectre2Re[k] : 0.0f,
                                 stereo ? etat.Spectre2Im[k] : 0.0f};
        p += EcrireNombres(ligne, ";;;;\r", 5, ChiffresCsv, separateur, p);
        *p++ = '\n';
    }
    sortie.truncate(p - sortie.constData());
    return sortie;
}
