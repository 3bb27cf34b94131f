/*
 * Compares the first twelve bytes of a file with known signatures, one after the other, and builds
 * the French message of the first match, with a sox or ffmpeg command for the conversion. RIFX,
 * RF64, W64 and AIFF need two matching fields; the other formats are told by their leading bytes
 * alone.
 */
#include "wave/nature_fichier.h"

#include <cstring>

namespace {

// The terminating zero is not compared. position plus the length of texte must not exceed 12: 8 +
// 4 just fits.
bool A(const std::array<uint8_t, 12>& debut, size_t position, const char* texte) {
    return std::memcmp(debut.data() + position, texte, std::strlen(texte)) == 0;
}

QString Autre(const QString& nature, const QString& conversion) {
    return QStringLiteral("Ce fichier n'est pas un WAVE mais un %1. Pour le convertir : %2")
        .arg(nature, conversion);
}

// ffmpeg reconnaît le contenu quel que soit le nom ; sox le lit d'après « -t ».
QString Ffmpeg() {
    return QStringLiteral("ffmpeg -i entree.wav -c:a pcm_s16le sortie.wav");
}

} // namespace

QString MessageFichierNonWave(const std::array<uint8_t, 12>& debut) {
    if (A(debut, 0, "RIFX") && A(debut, 8, "WAVE")) {
        return QStringLiteral("Ce fichier est un WAVE gros-boutiste (RIFX), que ce programme ne "
                              "lit pas. Pour le convertir : sox entree.wav -b 16 sortie.wav");
    }
    if ((A(debut, 0, "RF64") || A(debut, 0, "BW64")) && A(debut, 8, "WAVE")) {
        return QStringLiteral("Ce fichier est un WAVE RF64, fait pour dépasser 4 Gio, que ce "
                              "programme ne lit pas. Pour le convertir : ") +
               Ffmpeg();
    }
    // The comparison is case-sensitive, so an ordinary "RIFF" does not match here.
    if (A(debut, 0, "riff") && A(debut, 4, "\x2E\x91\xCF\x11")) {
        return Autre(QStringLiteral("Wave64 (W64)"), Ffmpeg());
    }
    if (A(debut, 0, "FORM") && (A(debut, 8, "AIFF") || A(debut, 8, "AIFC"))) {
        return Autre(QStringLiteral("AIFF"),
                     QStringLiteral("sox -t aiff entree.wav -b 16 sortie.wav"));
    }
    if (A(debut, 0, "fLaC")) {
        return Autre(QStringLiteral("FLAC"),
                     QStringLiteral("sox -t flac entree.wav -b 16 sortie.wav"));
    }
    if (A(debut, 0, "OggS")) {
        return Autre(QStringLiteral("Ogg (Vorbis, Opus…)"), Ffmpeg());
    }
    // Étiquette ID3, ou en-tête de trame MPEG de couche III (11 bits de synchronisation).
    if (A(debut, 0, "ID3") || (debut[0] == 0xFF && (debut[1] & 0xE6) == 0xE2)) {
        // The mask ignores the version and protection bits: 0xFB & 0xE6 gives 0xE2 and matches,
        // while 0xF1 gives 0xE0 and does not.
        return Autre(QStringLiteral("MP3"), Ffmpeg());
    }
    return {};
}
