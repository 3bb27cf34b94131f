/*
 * The bit width minus one: 1000 needs 10 bits, giving 9.
 */
#include "common/exposant_maximal.h"

#include <bit>

int32_t ExposantMaximal(int32_t nbPoints) {
    if (nbPoints <= 1) {
        return 0;
    }
    return static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(nbPoints))) - 1;
}
