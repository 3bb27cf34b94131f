/*
 * Derives analysis defaults from the frame count using integer arithmetic alone.
 */
#include "wave/analyse_defaut.h"

#include <algorithm>
#include <bit>

int32_t ExposantMaximal(int32_t nbPoints) {
    if (nbPoints <= 1) {
        return 0;
    }
    // 1000 has bit width 10, giving 9, since 512 ≤ 1000 < 1024.
    return static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(nbPoints))) - 1;
}

int32_t PasPage(int32_t nbPoints) {
    // 5 frames give 0, raised to 1; 400000 give 40000, lowered to 32767.
    return std::clamp(nbPoints / 10, 1, 32767);
}
