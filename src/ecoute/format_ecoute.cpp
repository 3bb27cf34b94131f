/*
 * Matches a signal to what the sound output accepts and puts the result into words. ChoisirFormat
 * settles the rate first, then the channel count, then the sample format, because a change of rate
 * rules out the signal's native integer format as first choice. An empty result at one of these
 * steps means that the signal cannot be played. The resulting FormatEcoute can then be turned into
 * Qt's own type by FormatQt or into a log text by DecrireFormat.
 */
#include "ecoute/format_ecoute.h"

#include <algorithm>

namespace {

QAudioFormat::SampleFormat FormatNatif(int bits) {
    switch (bits) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    default:
        // QAudioFormat n'a pas de 24 bits : ils vont, sans perte, dans 32.
        return QAudioFormat::Int32;
    }
}

// The signal's own count wins when the output takes it; otherwise mono may become two channels and
// stereo one. A mono signal on an output of 2 to 8 channels gives 2, while an output of 4 to 8
// gives nothing.
std::optional<int> VoiesPossibles(int voies, const CapacitesSortie& sortie) {
    if (voies >= sortie.voiesMin && voies <= sortie.voiesMax) {
        return voies;
    }
    if (voies == 1 && sortie.voiesMin <= 2 && sortie.voiesMax >= 2) {
        return 2;
    }
    if (voies == 2 && sortie.voiesMin <= 1 && sortie.voiesMax >= 1) {
        return 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<FormatEcoute> ChoisirFormat(const SignalEcoute& signal,
                                          const CapacitesSortie& sortie) {
    if (signal.frequence <= 0) {
        return std::nullopt;
    }
    const bool reechantillonne =
        signal.frequence < sortie.frequenceMin || signal.frequence > sortie.frequenceMax;
    const std::optional<int> voies = VoiesPossibles(signal.voies, sortie);
    if (!voies) {
        return std::nullopt;
    }
    FormatEcoute choix;
    choix.voies = *voies;
    // The preferred rate is clamped because it is read separately from the bounds. A 4000 Hz
    // signal on an output of 8000 to 192000 Hz that prefers 48000 is played at 48000.
    choix.frequence = reechantillonne ? std::clamp(sortie.frequencePreferee, sortie.frequenceMin,
                                                   sortie.frequenceMax)
                                      : signal.frequence;
    // Le flottant garde exactement 8, 16 et 24 bits ; le 16 bits vient en dernier. Un son
    // rééchantillonné n'a plus les valeurs du fichier : pas de format natif.
    const QAudioFormat::SampleFormat natif =
        reechantillonne ? QAudioFormat::Float : FormatNatif(signal.bits);
    // The first format the output supports is kept, so the order is the preference. A 24-bit
    // signal tries Int32, then Float, then Int16.
    const QAudioFormat::SampleFormat ordre[] = {natif, QAudioFormat::Float, QAudioFormat::Int16};
    bool trouve = false;
    for (const QAudioFormat::SampleFormat f : ordre) {
        if (sortie.formats.contains(f)) {
            choix.format = f;
            trouve = true;
            break;
        }
    }
    if (!trouve) {
        return std::nullopt;
    }
    // A 24-bit signal sent as Int32 does not count as converted, since that is its native format
    // here; mono sent on two channels does.
    choix.converti =
        reechantillonne || choix.format != FormatNatif(signal.bits) || choix.voies != signal.voies;
    return choix;
}

QAudioFormat FormatQt(const FormatEcoute& format) {
    QAudioFormat f;
    f.setSampleFormat(format.format);
    f.setChannelCount(format.voies);
    f.setSampleRate(format.frequence);
    return f;
}

QString DecrireFormat(const FormatEcoute& format) {
    QString profondeur;
    switch (format.format) {
    case QAudioFormat::UInt8:
        profondeur = QStringLiteral("8 bits");
        break;
    case QAudioFormat::Int16:
        profondeur = QStringLiteral("16 bits");
        break;
    case QAudioFormat::Int32:
        profondeur = QStringLiteral("32 bits");
        break;
    default:
        profondeur = QStringLiteral("flottant");
        break;
    }
    QString texte =
        profondeur +
        (format.voies == 1 ? QStringLiteral(", mono, ") : QStringLiteral(", stéréo, ")) +
        QString::number(format.frequence) + QStringLiteral(" Hz");
    if (format.converti) {
        texte += QStringLiteral(" (converti)");
    }
    return texte;
}
