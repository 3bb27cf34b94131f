/*
 * Answers minimum and maximum queries over a range of frames without reading them all. construire
 * summarises the channel in blocks of 16, then merges them in pairs level by level; minMax covers
 * the range with the largest aligned blocks that fit and reads the remaining frames from the
 * channel itself.
 */
#include "mainwindow/pyramide_min_max.h"

#include <algorithm>

namespace {

void Etendre(MinMax& m, const MinMax& autre) {
    m.min = std::min(m.min, autre.min);
    m.max = std::max(m.max, autre.max);
}

} // namespace

void PyramideMinMax::construire(const int32_t* canal, int32_t n) {
    canal_ = canal;
    n_ = n;
    niveaux_.clear();
    std::vector<MinMax> niveau(static_cast<std::size_t>(std::max(0, n / PremierBloc)));
    for (std::size_t i = 0; i < niveau.size(); ++i) {
        const int32_t* debut = canal + 1 + static_cast<std::ptrdiff_t>(i) * PremierBloc;
        const auto [mn, mx] = std::minmax_element(debut, debut + PremierBloc);
        niveau[i] = {*mn, *mx};
    }
    while (!niveau.empty()) {
        // An odd last block has no partner and is left out of the next level: 5 blocks give 2,
        // then 1, then none, which ends the loop.
        std::vector<MinMax> suivant(niveau.size() / 2);
        for (std::size_t i = 0; i < suivant.size(); ++i) {
            suivant[i] = niveau[2 * i];
            Etendre(suivant[i], niveau[2 * i + 1]);
        }
        niveaux_.push_back(std::move(niveau));
        niveau = std::move(suivant);
    }
}

MinMax PyramideMinMax::minMax(int32_t debut, int32_t fin) const {
    MinMax m{canal_[debut], canal_[debut]};
    // Décalages depuis 0 : trames s + 1 à e.
    int64_t s = debut - 1;
    const int64_t e = fin;
    const auto nbNiveaux = static_cast<int>(niveaux_.size());
    while (s < e) {
        int l = -1;
        // With 64 frames, the range 17 to 50 starts at s = 16, takes blocks 1 and 2 of level 0,
        // then reads frames 49 and 50 one by one.
        while (l + 1 < nbNiveaux) {
            const int64_t b = int64_t{PremierBloc} << (l + 1);
            if (s % b != 0 || s + b > e) {
                break;
            }
            ++l;
        }
        if (l < 0) {
            const int32_t v = canal_[s + 1];
            m.min = std::min(m.min, v);
            m.max = std::max(m.max, v);
            ++s;
        } else {
            const int64_t b = int64_t{PremierBloc} << l;
            Etendre(m, niveaux_[static_cast<std::size_t>(l)][static_cast<std::size_t>(s / b)]);
            s += b;
        }
    }
    return m;
}

std::size_t PyramideMinMax::octets() const {
    std::size_t total = 0;
    for (const auto& niveau : niveaux_) {
        total += niveau.size() * sizeof(MinMax);
    }
    return total;
}
