#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Logique pure de l'en-tête WAVE : nombres, balises, textes affichés.

// Nombres de l'en-tête : b0 + 256·b1 (+ 65536·b2 + 16777216·b3) en arithmétique signée
// 32 bits ; un dernier octet ≥ 128 donne donc un nombre de 4 octets négatif.
constexpr int32_t NombreDeuxOctets(uint8_t b0, uint8_t b1) {
    return b0 + 256 * b1;
}
constexpr int32_t NombreQuatreOctets(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return static_cast<int32_t>(uint32_t{b0} | uint32_t{b1} << 8 | uint32_t{b2} << 16 |
                                uint32_t{b3} << 24);
}

// Somme en 32 bits signés qui boucle au lieu de déborder, comme l'arithmétique de
// l'en-tête (taille RIFF + 8, taille − 44).
constexpr int32_t SommeBouclee(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Quatre octets lus pris comme quatre caractères, comparés exactement (casse comprise).
using Balise = std::array<uint8_t, 4>;
constexpr bool BaliseEst(const Balise& balise, const char (&texte)[5]) {
    for (int i = 0; i < 4; ++i) {
        if (balise[i] != static_cast<uint8_t>(texte[i])) {
            return false;
        }
    }
    return true;
}

// Fenêtre glissante de la recherche du mot « data » : elle part de « 1234 », perd son
// premier caractère et reçoit l'octet lu à la fin.
class FenetreRecherche {
public:
    void pousser(uint8_t octet) { balise_ = {balise_[1], balise_[2], balise_[3], octet}; }
    bool trouve(const char (&mot)[5]) const { return BaliseEst(balise_, mot); }

private:
    Balise balise_{'1', '2', '3', '4'};
};

// Octets examinés au plus par la recherche du mot « data » (quand le parcours des sections
// n'atteint pas la section) : bien plus que n'importe quel en-tête abîmé, et peu de
// millisecondes.
inline constexpr int64_t OctetsCherchesAuPlus = int64_t{1} << 20;

// WAVE_FORMAT_EXTENSIBLE : le vrai format est le GUID SubFormat, à l'octet 24 du contenu
// d'une section format d'au moins 40 octets.
inline constexpr int32_t CodeExtensible = 0xFFFE;
inline constexpr uint32_t TailleFormatExtensible = 40;
inline constexpr int DecalageSousFormat = 24;
using Guid = std::array<uint8_t, 16>;
// KSDATAFORMAT_SUBTYPE_PCM, 00000001-0000-0010-8000-00aa00389b71, dans l'ordre du fichier.
inline constexpr Guid SousFormatPcm{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                    0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Texte du champ Format pour un code de format (« PCM » pour 1, « Format inconnu » hors table).
QString TexteFormat(int32_t codeFormat);

// Durée en secondes : deux décimales après un point, quelle que soit la locale, alignée à
// droite sur 8 caractères (jamais coupée), suivie de « sec ». Moitiés loin de zéro, comme le
// format général des nombres.
QString TexteDuree(float secondes);
