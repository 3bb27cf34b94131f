// Écrit le corpus de départ du fuzzeur : un petit fichier par issue du lecteur WAVE.
// Usage : fabrique_corpus <dossier>

#include "support/fabrique_wave.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Starts from a canonical description that the caller may then alter. The amplitude is 256 for 8
// bits, 65536 for 16 and 2 to the power 23 for any other depth, so 24 and 32 bits share one range.
DescriptionWave Signal(uint16_t canaux, uint16_t bits, int trames, int32_t frequence = 8000) {
    DescriptionWave d = DescriptionWave::Canonique(canaux, bits, frequence);
    const int amplitude = bits == 8 ? 256 : bits == 16 ? 65536 : 1 << 23;
    d.echantillons = SignalTest(trames, canaux, amplitude);
    return d;
}

// Least significant byte first, as RIFF files store integers: Petit32(4) gives 04 00 00 00. The
// result contains zero bytes, so it must be handled with its length.
QByteArray Petit32(uint32_t v) {
    QByteArray o;
    for (int i = 0; i < 4; ++i) {
        o.append(static_cast<char>((v >> (8 * i)) & 0xFFu));
    }
    return o;
}

// Each entry pairs a file name without extension with a description, mostly a valid one with a few
// fields changed. Names must stay distinct, because main truncates on opening and a duplicate
// would replace the earlier file.
std::vector<std::pair<const char*, DescriptionWave>> Cas() {
    std::vector<std::pair<const char*, DescriptionWave>> c;
    c.emplace_back("stereo-16bits", Signal(2, 16, 6));
    c.emplace_back("mono-8bits", Signal(1, 8, 6));
    c.emplace_back("stereo-24bits", Signal(2, 24, 4));
    c.emplace_back("mono-32bits", Signal(1, 32, 4));

    DescriptionWave format18 = Signal(2, 16, 4);
    format18.tailleFormat = 18;
    c.emplace_back("format-18-octets", format18);

    DescriptionWave list = Signal(1, 16, 4);
    list.sections.push_back({"LIST", QByteArray("INFOISFTessai")});
    c.emplace_back("list-avant-data", list);

    DescriptionWave piege = Signal(1, 16, 4);
    // The LIST payload holds the word data, a plausible length of 4 and four bytes of samples. A
    // search for the bare word would stop here, while a walk by section lengths passes over it.
    piege.sections.push_back(
        {"LIST", QByteArray("xxdata") + Petit32(4) + QByteArray("\x02\x01\xFE\xFF", 4)});
    c.emplace_back("list-contenant-data", piege);

    DescriptionWave inconnu = Signal(1, 16, 4);
    // 65534 is 0xFFFE, the extensible format tag, set here on a canonical description and not on
    // one built by Extensible.
    inconnu.codeFormat = 65534;
    c.emplace_back("format-65534", inconnu);

    c.emplace_back("trois-canaux", Signal(3, 16, 3));

    DescriptionWave coupe = Signal(2, 16, 4);
    // In a canonical 44-byte header, byte 30 falls inside the byte-rate field, which covers bytes
    // 28 to 31.
    coupe.tronquerA = 30;
    c.emplace_back("entete-coupe", coupe);

    DescriptionWave court = Signal(1, 16, 3);
    // Three mono 16-bit frames make 6 bytes, but 20 are announced. The RIFF size follows the
    // announced length, so the two header fields agree and only the file is short.
    court.longueurData = 20;
    court.tailleRiff = 36 + 20;
    c.emplace_back("data-plus-court", court);

    DescriptionWave sansData = Signal(1, 16, 4);
    sansData.avecData = false;
    // The payload ends with dat, a near match that a search for the full word must not accept.
    sansData.sections.push_back({"LIST", QByteArray("INFOdat")});
    c.emplace_back("sans-data", sansData);

    DescriptionWave trop = Signal(2, 16, 4);
    // Four stereo 16-bit frames make 16 bytes, so the full RIFF size would be 52. Announcing 50
    // leaves the data section 2 bytes longer than its container.
    trop.tailleRiff = 36 + 16 - 2;
    c.emplace_back("longueur-trop-grande", trop);

    DescriptionWave negative = Signal(2, 16, 4);
    // Read as an unsigned 32-bit length, -8 becomes 4294967288.
    negative.longueurData = -8;
    c.emplace_back("longueur-negative", negative);

    // Plus de trames annoncées que la capacité : coupe à 524288, puis fin de fichier.
    DescriptionWave enorme = Signal(1, 8, 8);
    enorme.longueurData = 600000;
    enorme.tailleRiff = 600000 + 36;
    c.emplace_back("trop-de-trames", enorme);

    c.emplace_back("data-vide", Signal(2, 16, 0));

    DescriptionWave alignNul = Signal(1, 16, 4);
    // A frame count obtained by dividing the data length by this field would divide by zero.
    alignNul.alignBloc = 0;
    c.emplace_back("alignement-nul", alignNul);

    c.emplace_back("frequence-nulle", Signal(1, 16, 4, 0));

    DescriptionWave douze = Signal(1, 16, 4);
    douze.bits = 12;
    c.emplace_back("profondeur-12bits", douze);

    // Format extensible : PCM (lu comme PCM), flottant (avertissement), fact puis LIST.
    DescriptionWave extensible = DescriptionWave::Extensible(2, 24, 48000, SousFormat(1));
    extensible.echantillons = SignalTest(4, 2, 1 << 23);
    c.emplace_back("extensible-24bits-stereo", extensible);
    DescriptionWave flottant = DescriptionWave::Extensible(1, 32, 8000, SousFormat(3));
    // 0x3F800000 is the bit pattern of 1.0 in single precision, passed as an integer sample.
    flottant.echantillons = {0x3F800000, 0};
    c.emplace_back("extensible-flottant", flottant);
    DescriptionWave sox = extensible;
    // Assignment replaces the whole section list. The fact section carries 4, the frame count of
    // the extensible case it is copied from.
    sox.sections = {{"fact", Petit32(4)}, {"LIST", QByteArray("INFOICMTmetadata:")}};
    c.emplace_back("extensible-fact-list", sox);

    // Parcours des sections qui sort du fichier : la recherche octet par octet reprend.
    DescriptionWave horsFichier = piege;
    // Reuses the LIST that contains the word data, so the byte search meets that inner word before
    // the real section.
    horsFichier.sections[0].longueurAnnoncee = 0x7FFFFFF0u;
    c.emplace_back("parcours-hors-fichier", horsFichier);
    DescriptionWave impaire = Signal(1, 16, 4);
    // Five bytes is an odd length, so RIFF padding adds one: a walk must advance 8 + 5 + 1 = 14
    // bytes to reach the next section.
    impaire.sections = {{"JUNK", QByteArray("xdata")}};
    c.emplace_back("section-impaire", impaire);

    // Sections avant la section format : Broadcast WAVE, réserve JUNK de longueur impaire,
    // parcours qui n'atteint jamais « fmt ».
    QByteArray bext("Notes : fmt data");
    // The text takes 16 bytes and zeros fill the rest up to 602, the size of the fixed part of a
    // bext section. Both section names occur in the text as decoys.
    bext.append(QByteArray(602 - bext.size(), '\0'));
    DescriptionWave bwf = Signal(1, 24, 4, 44100);
    bwf.sectionsAvantFormat = {{"bext", bext}};
    c.emplace_back("bext-avant-fmt", bwf);
    DescriptionWave junk = Signal(2, 16, 3);
    junk.sectionsAvantFormat = {{"JUNK", QByteArray(27, '\0')}};
    c.emplace_back("junk-avant-fmt", junk);
    DescriptionWave bextExtensible = extensible;
    bextExtensible.sectionsAvantFormat = {{"bext", bext}};
    c.emplace_back("bext-extensible", bextExtensible);
    DescriptionWave jamaisFmt = Signal(1, 16, 3);
    // The third value is the announced length, far beyond the four bytes really present.
    jamaisFmt.sectionsAvantFormat = {{"JUNK", QByteArray("abcd"), 0x7FFFFFF0u}};
    c.emplace_back("fmt-jamais-atteint", jamaisFmt);

    // Flottants de 32 et 64 bits (code 3 et extensible), NaN, au-delà de ±256.
    const auto flottants = [](uint16_t canaux, uint16_t bits, const QByteArray& donnees) {
        // Float data goes in as raw bytes through octetsSupplementaires, with echantillons left
        // alone. The block size is recomputed from the arguments: 2 channels of 32 bits give 8.
        DescriptionWave d = DescriptionWave::Canonique(canaux, bits, 48000);
        d.codeFormat = 3;
        d.alignBloc = static_cast<uint16_t>(canaux * bits / 8);
        d.octetsSupplementaires = donnees;
        return d;
    };
    // Two stereo frames: 0.5 and -0.25, then 2 to the power -24 and 2.5, so one value is tiny and
    // one exceeds full scale.
    c.emplace_back("flottant-32bits-stereo",
                   flottants(2, 32,
                             Petit32(0x3F000000) + Petit32(0xBE800000) + Petit32(0x33800000) +
                                 Petit32(0x40200000)));
    // The explicit length of 16 is required, since the literal begins with zero bytes and would
    // otherwise give an empty array.
    DescriptionWave flottant64 = flottants(1, 64,
                                           QByteArray("\0\0\0\0\0\0\xE8\x3F"
                                                      "\0\0\0\0\0\0\x70\xC0",
                                                      16));
    c.emplace_back("flottant-64bits", flottant64);
    DescriptionWave flottant64e = DescriptionWave::Extensible(1, 64, 8000, SousFormat(3));
    flottant64e.alignBloc = 8;
    flottant64e.octetsSupplementaires = flottant64.octetsSupplementaires;
    c.emplace_back("extensible-flottant-64bits", flottant64e);
    // A normal zero comes first, so the NaN is met in the second frame.
    c.emplace_back("flottant-nan", flottants(1, 32, Petit32(0) + Petit32(0x7FC00000)));
    c.emplace_back("flottant-hors-etendue", flottants(1, 32, Petit32(0x43800000)));
    c.emplace_back("flottant-16bits", flottants(1, 16, QByteArray(4, '\x3C')));

    // Profondeur lue par son conteneur (12 bits dans 2 octets : profondeur-12bits).
    DescriptionWave vingt = DescriptionWave::Canonique(2, 24, 96000);
    vingt.bits = 20;
    vingt.bitsCodage = 24;
    // The 20-bit values sit in the upper bits of 24, hence the factor 16. The last two are the
    // extremes: 524287 becomes 8388592 and -524288 becomes -8388608.
    vingt.echantillons = {16, -16, 524287 * 16, -524288 * 16};
    c.emplace_back("profondeur-20bits", vingt);

    // En-têtes écrits en flux : tailles convenues, données jusqu'à la fin du fichier.
    DescriptionWave flux = Signal(2, 16, 5);
    flux.tailleRiff = -1;
    flux.longueurData = -1;
    // Five stereo 16-bit frames make 20 bytes; this extra byte leaves an incomplete frame at the
    // end of the file.
    flux.octetsSupplementaires = QByteArray("\x01", 1);
    c.emplace_back("flux-ffffffff", flux);
    DescriptionWave fluxSox = flux;
    // 0x7FFFF000 plus the 36 header bytes counted by the RIFF size.
    fluxSox.tailleRiff = 0x7FFFF024;
    fluxSox.longueurData = 0x7FFFF000;
    c.emplace_back("flux-7ffff000", fluxSox);
    DescriptionWave fluxNul = flux;
    fluxNul.tailleRiff = 0;
    fluxNul.longueurData = 0;
    c.emplace_back("flux-nul", fluxNul);

    // Codage compressé et cinq canaux : la boîte qui dit quoi faire.
    DescriptionWave adpcm = Signal(1, 16, 4);
    adpcm.codeFormat = 2;
    adpcm.bits = 4;
    c.emplace_back("adpcm-4bits", adpcm);
    c.emplace_back("cinq-canaux", Signal(5, 16, 2));

    DescriptionWave rifx = Signal(2, 16, 2);
    rifx.balRiff = "RIFX";
    c.emplace_back("sans-riff", rifx);
    DescriptionWave sansWave = Signal(2, 16, 2);
    // Differs from the expected tag only by case, so a reader that ignores case would accept it.
    sansWave.balWave = "wave";
    c.emplace_back("sans-wave", sansWave);
    DescriptionWave sansFmt = Signal(2, 16, 2);
    sansFmt.balFormat = "FMT ";
    c.emplace_back("sans-fmt", sansFmt);
    return c;
}

} // namespace

// Returns 2 for wrong usage and 1 for a folder or file failure. It stops at the first failure,
// leaving the files already written in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : %s <dossier>\n", argv[0]);
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    // mkpath on the current entry creates the folder with its missing parents, and succeeds if it
    // already exists.
    if (!dossier.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "dossier impossible à créer : %s\n", argv[1]);
        return 1;
    }
    for (const auto& [nom, description] : Cas()) {
        QFile fichier(dossier.filePath(QString::fromLatin1(nom) + QStringLiteral(".wav")));
        const QByteArray octets = OctetsWave(description);
        // A short write counts as a failure, so a partly written file is reported and not left
        // unnoticed in the corpus.
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            fichier.write(octets) != octets.size()) {
            std::fprintf(stderr, "écriture impossible : %s\n", nom);
            return 1;
        }
    }
    return 0;
}
