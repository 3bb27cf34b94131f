/*
 * Builds WAVE files byte by byte from a description, so that a test can obtain consistent headers
 * as well as deliberately contradictory ones. OctetsWave assembles the body first, because the
 * RIFF length written ahead of it defaults to the body's size. Optional fields that are set are
 * written as given, even when they disagree with the surrounding bytes, and the others are
 * derived. Sections and samples go through the same small append helpers, and DossierWave puts the
 * finished bytes on disk.
 */
#include "support/fabrique_wave.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>

namespace {

// Low byte first, as RIFF expects: 44100 (0xAC44) on 4 bytes gives 44 AC 00 00. Bits beyond the
// requested size are dropped, so a negative sample cast to unsigned keeps its two's complement
// form at a narrower width.
void AjouterEntier(QByteArray& octets, uint32_t valeur, int taille) {
    for (int i = 0; i < taille; ++i) {
        octets.append(static_cast<char>((valeur >> (8 * i)) & 0xFFu));
    }
}

void AjouterTexte(QByteArray& octets, const std::string& texte) {
    octets.append(texte.data(), static_cast<qsizetype>(texte.size()));
}

void AjouterSections(QByteArray& octets, const std::vector<SectionRiff>& sections) {
    for (const SectionRiff& section : sections) {
        AjouterTexte(octets, section.identifiant);
        AjouterEntier(
            octets,
            section.longueurAnnoncee.value_or(static_cast<uint32_t>(section.contenu.size())), 4);
        octets.append(section.contenu);
        // Parity follows the real content, not the announced length, and the pad byte is not
        // counted in that length: a 9-byte content announces 9 by default and occupies 10.
        if (section.contenu.size() % 2 != 0) {
            octets.append('\0');
        }
    }
}

// Rounds up to whole bytes: 12 bits take 2, 20 bits take 3, and anything above 24 takes 4.
int OctetsParEchantillon(int bits) {
    return bits <= 8 ? 1 : bits <= 16 ? 2 : bits <= 24 ? 3 : 4;
}

} // namespace

DescriptionWave DescriptionWave::Canonique(uint16_t canaux, uint16_t bits, int32_t frequence) {
    DescriptionWave d;
    d.nbCanaux = canaux;
    d.bits = bits;
    d.frequence = frequence;
    return d;
}

DescriptionWave DescriptionWave::Extensible(uint16_t canaux, uint16_t bits, int32_t frequence,
                                            const QByteArray& sousFormat,
                                            std::optional<uint16_t> bitsValides) {
    DescriptionWave d = Canonique(canaux, bits, frequence);
    d.codeFormat = 0xFFFE;
    d.tailleFormat = 40;
    // 22 counts what follows this field: valid bits (2), channel mask (4) and GUID (16). With the
    // 16 common bytes and these 2, that makes the 40 of tailleFormat.
    AjouterEntier(d.extensionFormat, 22, 2); // cbSize
    AjouterEntier(d.extensionFormat, bitsValides.value_or(bits), 2);
    AjouterEntier(d.extensionFormat, 3, 4); // avant gauche, avant droit
    d.extensionFormat.append(sousFormat);
    return d;
}

QByteArray SousFormat(uint16_t code) {
    QByteArray guid;
    AjouterEntier(guid, code, 2);
    // The length is explicit because the literal contains zero bytes, at which a C string would
    // end.
    guid.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return guid;
}

QByteArray CoderEchantillons(const std::vector<int32_t>& valeurs, int bits) {
    const int taille = OctetsParEchantillon(bits);
    QByteArray octets;
    octets.reserve(static_cast<qsizetype>(valeurs.size()) * taille);
    for (const int32_t v : valeurs) {
        // One-byte samples are unsigned in WAVE, so −128 becomes 0 and 127 becomes 255. Adding in
        // unsigned arithmetic wraps cleanly for negative values.
        const uint32_t brut =
            taille == 1 ? static_cast<uint32_t>(v) + 128u : static_cast<uint32_t>(v);
        AjouterEntier(octets, brut, taille);
    }
    return octets;
}

QByteArray OctetsWave(const DescriptionWave& d) {
    // Kept apart from d.bits so that the samples can be coded at a width other than the one the
    // header declares; the block alignment below still follows d.bits.
    const int bitsCodage = d.bitsCodage.value_or(d.bits);
    const uint16_t alignBloc =
        d.alignBloc.value_or(static_cast<uint16_t>(d.nbCanaux * OctetsParEchantillon(d.bits)));

    QByteArray corps; // tout ce qui suit la taille RIFF
    AjouterTexte(corps, d.balWave);
    AjouterSections(corps, d.sectionsAvantFormat);
    AjouterTexte(corps, d.balFormat);
    AjouterEntier(corps, static_cast<uint32_t>(d.tailleFormatAnnoncee.value_or(d.tailleFormat)), 4);
    AjouterEntier(corps, d.codeFormat, 2);
    AjouterEntier(corps, d.nbCanaux, 2);
    AjouterEntier(corps, static_cast<uint32_t>(d.frequence), 4);
    // Uses the block alignment already settled, so an overridden one changes the rate too. Stereo
    // 16 bits at 44100 gives 44100 × 4 = 176400.
    AjouterEntier(corps,
                  d.octetsParSeconde ? static_cast<uint32_t>(*d.octetsParSeconde)
                                     : static_cast<uint32_t>(d.frequence) * alignBloc,
                  4);
    AjouterEntier(corps, alignBloc, 2);
    AjouterEntier(corps, d.bits, 2);
    // Below 16, the extension is empty and the padding loop does not run, yet the 16 common bytes
    // remain written. At 18, a 24-byte extension keeps its first 2 bytes.
    const QByteArray extension = d.extensionFormat.left(std::max(0, d.tailleFormat - 16));
    corps.append(extension);
    for (qsizetype i = 16 + extension.size(); i < d.tailleFormat; ++i) {
        corps.append('\0');
    }
    AjouterSections(corps, d.sections);
    if (d.avecData) {
        const QByteArray donnees =
            CoderEchantillons(d.echantillons, bitsCodage) + d.octetsSupplementaires;
        AjouterTexte(corps, d.balData);
        AjouterEntier(
            corps,
            static_cast<uint32_t>(d.longueurData.value_or(static_cast<int32_t>(donnees.size()))),
            4);
        corps.append(donnees);
    }

    QByteArray fichier;
    AjouterTexte(fichier, d.balRiff);
    AjouterEntier(fichier,
                  static_cast<uint32_t>(d.tailleRiff.value_or(static_cast<int32_t>(corps.size()))),
                  4);
    fichier.append(corps);
    // Cutting comes last, so the default lengths still describe the whole file. A limit at or
    // beyond the real size changes nothing.
    if (d.tronquerA && *d.tronquerA < fichier.size()) {
        fichier.truncate(*d.tronquerA);
    }
    return fichier;
}

std::vector<int32_t> SignalTest(int trames, int canaux, int amplitude) {
    std::vector<int32_t> valeurs;
    valeurs.reserve(static_cast<size_t>(trames) * static_cast<size_t>(canaux));
    for (int j = 1; j <= trames; ++j) {
        for (int c = 1; c <= canaux; ++c) {
            // With amplitude 20000, frame 1 channel 1 gives 8919 − 10000 = −1081. The 64-bit
            // product avoids overflow, which 32 bits would reach after about 271,000 frames. The
            // amplitude must not be zero.
            const int64_t brut = (static_cast<int64_t>(j) * 7919 + c * 1000) % amplitude;
            valeurs.push_back(static_cast<int32_t>(brut - amplitude / 2));
        }
    }
    return valeurs;
}

DossierWave::DossierWave() {
    if (!dossier_.isValid()) {
        throw std::runtime_error("dossier temporaire impossible à créer");
    }
}

QString DossierWave::chemin(const QString& nom) const {
    return dossier_.filePath(nom);
}

QString DossierWave::ecrire(const QString& nom, const QByteArray& octets) const {
    const QString complet = chemin(nom);
    QFile fichier(complet);
    // An incomplete count is treated like a failed open. Truncate lets a second call with the same
    // name replace the earlier content.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(octets) != octets.size()) {
        throw std::runtime_error("écriture impossible : " + complet.toStdString());
    }
    return complet;
}
