// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/plan_r2c.h"

#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace {

struct DetruirePlan {
    void operator()(fftw_plan_s* plan) const { fftw_destroy_plan(plan); }
};
struct LibererFftw {
    void operator()(void* p) const { fftw_free(p); }
};

std::mutex& VerrouPlans() {
    static std::mutex verrou;
    return verrou;
}

} // namespace

// Each size has one plan, so a second call with the same taille returns the same pointer; the map
// owns it, and callers must not destroy it.
fftw_plan PlanR2C(int taille) {
    static std::map<int, std::unique_ptr<fftw_plan_s, DetruirePlan>> plans;
    const std::lock_guard garde(VerrouPlans());
    auto& plan = plans[taille];
    if (!plan) {
        // FFTW_ESTIMATE : le plan se fait sans mesurer, sans toucher aux tableaux.
        const std::unique_ptr<double, LibererFftw> entree(fftw_alloc_real(taille));
        // A real input of N samples has N / 2 + 1 distinct complex bins: 1024 samples give 513.
        const std::unique_ptr<fftw_complex, LibererFftw> sortie(fftw_alloc_complex(taille / 2 + 1));
        if (!entree || !sortie) {
            throw std::bad_alloc();
        }
        // Both arrays are freed on return, so the plan must be run on other arrays, passed
        // explicitly.
        plan.reset(fftw_plan_dft_r2c_1d(taille, entree.get(), sortie.get(), FFTW_ESTIMATE));
        if (!plan) {
            throw std::bad_alloc();
        }
    }
    return plan.get();
}
