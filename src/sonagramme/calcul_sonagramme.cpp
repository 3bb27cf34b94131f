// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/calcul_sonagramme.h"

#include "common/coeurs_disponibles.h"
#include "sonagramme/plan_r2c.h"
#include "sonagramme/trames.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Memory from fftw_alloc_* must go back through fftw_free, not delete.
struct LibererFftw {
    void operator()(void* p) const { fftw_free(p); }
};

// Trames prises d'un coup par un fil : assez pour amortir le compteur partagé, assez peu
// pour qu'une annulation soit vue vite.
constexpr int32_t TramesParLot = 8;

// Shared by all threads of one calculation. Once they start, the plan, window and scale are only
// read, and prochain hands each frame to a single thread, so the loop needs no lock.
struct Travail {
    const SignalSonagramme& signal;
    Sonagramme& sortie;
    fftw_plan plan;
    std::vector<double> fenetre; // w[n]
    double echelle;              // (2 / (Σw · 2^(b−1)))²
    std::atomic<int64_t> prochain{0};
    SuiviCalcul* suivi;

    void calculerTrame(int voie, int32_t f, double* entree, fftw_complex* spectre) const {
        const int n = sortie.reglages.taille;
        // Samples start at index 1: with a hop of 256, frame 3 begins at index 769.
        const int32_t* x = signal.canaux[voie] + 1 + static_cast<int64_t>(f) * sortie.reglages.pas;
        for (int i = 0; i < n; ++i) {
            entree[i] = fenetre[static_cast<std::size_t>(i)] * x[i];
        }
        // The plan is shared but the arrays are each thread's own, a use FFTW allows concurrently.
        // They must be aligned like those the plan was made with, hence fftw_alloc_*.
        fftw_execute_dft_r2c(plan, entree, spectre);
        double* puissances = sortie.spectre(voie, f);
        for (int k = 0; k < sortie.cases; ++k) {
            puissances[k] =
                (spectre[k][0] * spectre[k][0] + spectre[k][1] * spectre[k][1]) * echelle;
        }
    }

    void travailler() {
        const std::unique_ptr<double, LibererFftw> entree(
            fftw_alloc_real(static_cast<std::size_t>(sortie.reglages.taille)));
        const std::unique_ptr<fftw_complex, LibererFftw> spectre(
            fftw_alloc_complex(static_cast<std::size_t>(sortie.cases)));
        if (!entree || !spectre) {
            throw std::bad_alloc();
        }
        const int64_t total = static_cast<int64_t>(sortie.trames) * sortie.voies;
        for (;;) {
            if (suivi && suivi->annule.load(std::memory_order_relaxed)) {
                return;
            }
            // With total = 20, the batches start at 0, 8 and 16; the last is cut to 4 frames, and
            // a thread that draws 24 stops.
            const int64_t debut = prochain.fetch_add(TramesParLot);
            if (debut >= total) {
                return;
            }
            const int64_t fin = std::min(total, debut + TramesParLot);
            for (int64_t t = debut; t < fin; ++t) {
                // Frames are numbered channel after channel: with 100 frames per channel, t = 130
                // is frame 30 of channel 1.
                calculerTrame(static_cast<int>(t / sortie.trames),
                              static_cast<int32_t>(t % sortie.trames), entree.get(), spectre.get());
            }
            if (suivi) {
                suivi->faites.fetch_add(fin - debut, std::memory_order_relaxed);
            }
        }
    }
};

} // namespace

bool CalculerSonagramme(const SignalSonagramme& signal, const ReglagesSonagramme& reglages,
                        Sonagramme& sortie, SuiviCalcul* suivi, int fils) {
    sortie.reglages = reglages;
    sortie.voies = signal.voies;
    sortie.nbEch = signal.nbEch;
    sortie.freqEchant = signal.freqEchant;
    sortie.trames = NombreTrames(signal.nbEch, reglages.taille, reglages.pas);
    sortie.cases = reglages.taille / 2 + 1;
    sortie.puissances.resize(static_cast<std::size_t>(sortie.voies) *
                             static_cast<std::size_t>(sortie.trames) *
                             static_cast<std::size_t>(sortie.cases));
    const int64_t total = static_cast<int64_t>(sortie.trames) * sortie.voies;
    // Nothing to transform, for instance when the signal is shorter than one frame: the plan and
    // threads are skipped.
    if (total == 0) {
        return !(suivi && suivi->annule);
    }

    Travail travail{signal, sortie, PlanR2C(reglages.taille), {}, 0.0, {}, suivi};
    travail.fenetre.resize(static_cast<std::size_t>(reglages.taille));
    ValeursFenetre(reglages.fenetre, reglages.taille, travail.fenetre.data());
    double somme = 0;
    for (const double w : travail.fenetre) {
        somme += w;
    }
    // Magnitude a full-scale sine reaches at its own bin: amplitude 2^(b-1) times half the window
    // sum. With 16 bits and a window sum of 1024 this is 1024 × 32768 / 2 = 16777216; dividing by
    // its square gives that sine a power of 1.
    const double pleine = somme * std::ldexp(1.0, signal.bits - 1) / 2.0;
    travail.echelle = 1.0 / (pleine * pleine);

    const int64_t voulus = fils > 0 ? fils : CoeursDisponibles();
    // No more threads than batches: 20 frames make 3 batches, so 3 threads even if 8 are wanted.
    const int nombre =
        static_cast<int>(std::clamp<int64_t>((total + TramesParLot - 1) / TramesParLot, 1, voulus));
    std::exception_ptr echec;
    std::mutex verrouEchec;
    // An exception leaving a thread's function would end the program, so it is kept here and
    // rethrown by the caller. Raising annule makes the other threads stop after their current
    // batch; if several fail, the last one recorded is reported.
    const auto executer = [&] {
        try {
            travail.travailler();
        } catch (...) {
            const std::lock_guard garde(verrouEchec);
            echec = std::current_exception();
            if (suivi) {
                suivi->annule = true;
            }
        }
    };
    {
        // Leaving this block joins every jthread, even if creating one throws; only then can echec
        // be read without the lock and travail be destroyed.
        std::vector<std::jthread> travailleurs;
        travailleurs.reserve(static_cast<std::size_t>(nombre - 1));
        for (int i = 1; i < nombre; ++i) {
            travailleurs.emplace_back(executer);
        }
        executer(); // le fil appelant travaille aussi
    }
    if (echec) {
        std::rethrow_exception(echec);
    }
    // Cancellation gives false even if the last frames were completed, so the caller discards the
    // output.
    return !(suivi && suivi->annule);
}
