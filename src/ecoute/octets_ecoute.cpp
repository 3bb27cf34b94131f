/*
 * Turns the integer samples of an extract into the interleaved bytes that the output reads.
 * OctetsEcoute compares the two rates: when they are equal, Remplir writes the output type
 * directly and Convertir scales each sample. When they differ, the samples are first written as
 * floats, then resampled, then rounded to 16 bits unless the output takes floats. Remplir averages
 * or duplicates channels on both paths, so the resampler already works on the output's channel
 * count.
 */
#include "ecoute/octets_ecoute.h"

#include "ecoute/reechantillonnage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Valeur d'un échantillon de bits bits dans le format de sortie.
template <typename T> T Convertir(double valeur, int bits) {
    // Dividing by 2^(bits - 1) brings the samples into -1 to 1: at 16 bits, -32768 becomes -1.0
    // and 16384 becomes 0.5.
    if constexpr (std::is_same_v<T, float>) {
        return static_cast<float>(std::ldexp(valeur, 1 - bits));
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        // Seul un signal de 8 bits sort en 8 bits : le décalage de 128 est celui du fichier.
        return static_cast<uint8_t>(std::lround(valeur) + 128);
    } else {
        constexpr int bitsSortie = 8 * static_cast<int>(sizeof(T));
        // Scales by the difference in depth: from 24 to 32 bits, 256 becomes 65536. From 24 to 16
        // bits, 8388607 becomes 32767.996 and rounds to 32768, which does not fit, hence the clamp
        // before the cast.
        const double v = std::nearbyint(std::ldexp(valeur, bitsSortie - bits));
        const double haut = std::ldexp(1.0, bitsSortie - 1);
        return static_cast<T>(std::clamp(v, -haut, haut - 1));
    }
}

// The frame count comes from canal1 alone, so a canal2 that is not empty must be at least as long.
template <typename T> QByteArray Remplir(const ExtraitEcoute& extrait, const FormatEcoute& format) {
    const int64_t n = extrait.trames();
    const int bits = extrait.signal.bits;
    const bool stereoSource = !extrait.canal2.empty();
    QByteArray octets(static_cast<qsizetype>(n * format.voies * sizeof(T)), Qt::Uninitialized);
    auto* sortie = reinterpret_cast<T*>(octets.data());
    for (int64_t i = 0; i < n; ++i) {
        const double a = extrait.canal1[i];
        const double b = stereoSource ? extrait.canal2[i] : a;
        // The average is taken in double, so the half survives until the final rounding: 3 and 4
        // give 3.5, not 3.
        if (format.voies == 1) {
            *sortie++ = Convertir<T>(stereoSource ? (a + b) / 2 : a, bits);
        } else {
            *sortie++ = Convertir<T>(a, bits);
            *sortie++ = Convertir<T>(b, bits);
        }
    }
    return octets;
}

// Hors des fréquences de la sortie : le son en flottant, rééchantillonné, puis dans le format
// choisi (flottant, ou 16 bits arrondis au plus proche).
QByteArray OctetsReechantillonnes(const ExtraitEcoute& extrait, const FormatEcoute& format) {
    FormatEcoute flottant = format;
    flottant.format = QAudioFormat::Float;
    const QByteArray source = Remplir<float>(extrait, flottant);
    std::vector<float> valeurs(static_cast<std::size_t>(source.size()) / sizeof(float));
    std::memcpy(valeurs.data(), source.constData(), valeurs.size() * sizeof(float));
    const std::vector<float> cible =
        Reechantillonner(valeurs, format.voies, extrait.signal.frequence, format.frequence);
    if (format.format == QAudioFormat::Float) {
        return QByteArray(reinterpret_cast<const char*>(cible.data()),
                          static_cast<qsizetype>(cible.size() * sizeof(float)));
    }
    // Sinc filtering can overshoot the range of its input, and 1.0 itself maps to 32768, so values
    // are clamped before the cast. An empty result from the resampler gives an empty array.
    QByteArray octets(static_cast<qsizetype>(cible.size() * sizeof(int16_t)), Qt::Uninitialized);
    auto* sortie = reinterpret_cast<int16_t*>(octets.data());
    for (const float v : cible) {
        *sortie++ = static_cast<int16_t>(
            std::clamp(std::nearbyint(static_cast<double>(v) * 32768), -32768.0, 32767.0));
    }
    return octets;
}

} // namespace

QByteArray OctetsEcoute(const ExtraitEcoute& extrait, const FormatEcoute& format) {
    if (format.frequence != extrait.signal.frequence) {
        return OctetsReechantillonnes(extrait, format);
    }
    switch (format.format) {
    case QAudioFormat::UInt8:
        return Remplir<uint8_t>(extrait, format);
    case QAudioFormat::Int16:
        return Remplir<int16_t>(extrait, format);
    case QAudioFormat::Int32:
        return Remplir<int32_t>(extrait, format);
    default:
        return Remplir<float>(extrait, format);
    }
}
