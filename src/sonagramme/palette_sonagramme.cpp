// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/palette_sonagramme.h"

#include <cmath>
#include <cstddef>

namespace {

// Points d'appui de la palette « couleurs », régulièrement espacés (viridis).
constexpr std::array<QRgb, 11> Appuis{0x440154, 0x482475, 0x414487, 0x355f8d, 0x2a788e, 0x21918c,
                                      0x22a884, 0x44bf70, 0x7ad151, 0xbddf26, 0xfde725};

// Linear blend of one colour component, rounded to nearest: t = 0 gives a, t = 1 gives b. From 68
// to 72 at t = 0.5 it gives 70.
int Melange(int a, int b, double t) {
    return static_cast<int>(std::lround(a + (b - a) * t));
}

} // namespace

std::array<QRgb, TeintesPalette> TeintesDe(Palette palette) {
    std::array<QRgb, TeintesPalette> teintes{};
    for (int i = 0; i < TeintesPalette; ++i) {
        const double t = static_cast<double>(i) / (TeintesPalette - 1);
        if (palette == Palette::Gris) {
            // Runs from white for the weakest level to black for the strongest.
            const int g = static_cast<int>(std::lround(255 * (1 - t)));
            teintes[static_cast<std::size_t>(i)] = qRgb(g, g, g);
            continue;
        }
        const double position = t * (Appuis.size() - 1);
        // Capped so that j + 1 stays inside the table: the last shade has position 10, which
        // becomes j = 9 with u = 1, exactly the last support point.
        const auto j = std::min(static_cast<std::size_t>(position), Appuis.size() - 2);
        const double u = position - static_cast<double>(j);
        const QRgb a = Appuis[j];
        const QRgb b = Appuis[j + 1];
        // The support points hold no alpha; qRgb makes the result opaque.
        teintes[static_cast<std::size_t>(i)] =
            qRgb(Melange(qRed(a), qRed(b), u), Melange(qGreen(a), qGreen(b), u),
                 Melange(qBlue(a), qBlue(b), u));
    }
    return teintes;
}
