/*
 * Counts the CPUs in the affinity mask, or the hardware's when the mask cannot be read, never
 * below 1.
 */
#include "common/coeurs_disponibles.h"

#include <algorithm>
#include <sched.h>
#include <thread>

int CoeursDisponibles() {
    cpu_set_t coeurs;
    CPU_ZERO(&coeurs);
    if (sched_getaffinity(0, sizeof coeurs, &coeurs) == 0) {
        return std::max(1, CPU_COUNT(&coeurs));
    }
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}
