/*
 * Tests whether the sound server answers by opening a trial PulseAudio connection and running its
 * main loop by hand, until the connection is ready, fails or runs out of time. The answer starts
 * as Absent and becomes Muet once the connection attempt is under way, so running out of time
 * needs no case of its own.
 */
#include "ecoute/sonde_serveur.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

ReponseServeur SonderServeurSon(std::chrono::milliseconds delai) {
    pa_mainloop* boucle = pa_mainloop_new();
    if (boucle == nullptr) {
        return ReponseServeur::Absent;
    }
    pa_context* contexte = pa_context_new(pa_mainloop_get_api(boucle), "Sonagrix");
    ReponseServeur reponse = ReponseServeur::Absent;
    if (contexte != nullptr &&
        pa_context_connect(contexte, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const auto limite = std::chrono::steady_clock::now() + delai;
        reponse = ReponseServeur::Muet;
        while (true) {
            const pa_context_state_t etat = pa_context_get_state(contexte);
            if (etat == PA_CONTEXT_READY) {
                reponse = ReponseServeur::Present;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(etat)) {
                reponse = ReponseServeur::Absent;
                break;
            }
            // Each turn waits for the time left, not the full delay, so a series of events cannot
            // prolong the probe: after 500 ms of 2000, 1500000 µs remain.
            const auto reste = std::chrono::duration_cast<std::chrono::microseconds>(
                limite - std::chrono::steady_clock::now());
            if (reste.count() <= 0) {
                break;
            }
            if (pa_mainloop_prepare(boucle, static_cast<int>(reste.count())) < 0 ||
                pa_mainloop_poll(boucle) < 0 || pa_mainloop_dispatch(boucle) < 0) {
                reponse = ReponseServeur::Absent;
                break;
            }
        }
        pa_context_disconnect(contexte);
    }
    // The context uses the loop's API, so it is released before the loop is freed.
    if (contexte != nullptr) {
        pa_context_unref(contexte);
    }
    pa_mainloop_free(boucle);
    return reponse;
}
