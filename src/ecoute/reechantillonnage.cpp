/*
 * Resamples a whole interleaved float signal in a single src_simple call.
 */
#include "ecoute/reechantillonnage.h"

#include <cmath>
#include <samplerate.h>

std::vector<float> Reechantillonner(const std::vector<float>& entrelace, int voies,
                                    int frequenceSource, int frequenceCible) {
    const auto tramesSource = static_cast<long>(entrelace.size()) / voies;
    const double rapport = static_cast<double>(frequenceCible) / frequenceSource;
    // Rounded up with one frame to spare, so that the output has room: 100 frames from 44100 to
    // 48000 Hz make 108.84, hence 110.
    const auto tramesCible = static_cast<long>(std::ceil(tramesSource * rapport)) + 1;
    std::vector<float> sortie(static_cast<std::size_t>(tramesCible * voies));
    SRC_DATA donnees{};
    donnees.data_in = entrelace.data();
    donnees.input_frames = tramesSource;
    donnees.data_out = sortie.data();
    donnees.output_frames = tramesCible;
    donnees.src_ratio = rapport;
    if (tramesSource == 0 || src_simple(&donnees, SRC_SINC_MEDIUM_QUALITY, voies) != 0) {
        return {};
    }
    // Cut to the frames really produced, or the unused zeros would be heard as trailing silence.
    sortie.resize(static_cast<std::size_t>(donnees.output_frames_gen * voies));
    return sortie;
}
