#pragma once

// Fabrique d'octets WAVE pour les tests : un en-tête canonique ou extensible dont chaque
// champ se règle, des sections supplémentaires avant la section format et entre elle et la
// section data,
// une longueur data annoncée libre, une troncature, des échantillons de 8, 16, 24 ou 32 bits.
//
// Exemple :
//   DescriptionWave d = DescriptionWave::Canonique(2, 16, 44100);
//   d.echantillons = {100, -100, 200, -200};         // deux trames stéréo, entrelacées
//   d.sections.push_back({"LIST", "INFOtexte"});      // avant la section data
//   DossierWave dossier;
//   QString chemin = dossier.ecrire("stereo-16bits-44100.wav", OctetsWave(d));

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Section RIFF quelconque : identifiant de 4 caractères puis longueur puis contenu,
// complétée d'un octet nul quand le contenu est de longueur impaire.
struct SectionRiff {
    std::string identifiant;
    QByteArray contenu;
    std::optional<uint32_t> longueurAnnoncee = {}; // longueur écrite ; défaut : celle du contenu
};

struct DescriptionWave {
    // Balises, écrites telles quelles (4 caractères attendus ; toute autre longueur est
    // écrite aussi, pour fabriquer des en-têtes faux).
    std::string balRiff = "RIFF";
    std::string balWave = "WAVE";
    std::string balFormat = "fmt ";
    std::string balData = "data";
    bool avecData = true; // faux : ni balise data, ni longueur, ni échantillons

    // Champs de l'en-tête ; ceux laissés vides sont déduits des autres.
    std::optional<int32_t> tailleRiff; // défaut : taille totale − 8 (avant troncature)
    // Octets du contenu de la section format : les 16 des champs, puis extensionFormat
    // complétée d'octets nuls (18 : cbSize nul) ou coupée à cette taille.
    int32_t tailleFormat = 16;
    std::optional<int32_t> tailleFormatAnnoncee; // longueur écrite ; défaut : tailleFormat
    QByteArray extensionFormat;
    uint16_t codeFormat = 1;
    uint16_t nbCanaux = 2;
    int32_t frequence = 44100;
    std::optional<int32_t> octetsParSeconde; // défaut : frequence × alignBloc
    std::optional<uint16_t> alignBloc;       // défaut : nbCanaux × octets par échantillon
    uint16_t bits = 16;

    // Sections placées entre « WAVE » et la section format (bext, JUNK…).
    std::vector<SectionRiff> sectionsAvantFormat;
    // Sections placées entre la section format et la section data.
    std::vector<SectionRiff> sections;

    // Longueur écrite après « data » ; défaut : taille réelle des échantillons.
    std::optional<int32_t> longueurData;
    // Valeurs signées entrelacées trame par trame (c1, c2, c1, c2…), codées selon
    // bitsCodage (défaut : bits) ; 8 bits : valeur + 128, sinon petit-boutiste.
    std::vector<int32_t> echantillons;
    std::optional<int> bitsCodage;
    // Octets bruts ajoutés après les échantillons codés.
    QByteArray octetsSupplementaires;

    // Fichier coupé à ses n premiers octets.
    std::optional<qsizetype> tronquerA;

    static DescriptionWave Canonique(uint16_t canaux, uint16_t bits, int32_t frequence);
    // WAVE_FORMAT_EXTENSIBLE : code 0xFFFE, section format de 40 octets, bits valides
    // (défaut : bits), masque des canaux 3 et GUID SubFormat donnés.
    static DescriptionWave Extensible(uint16_t canaux, uint16_t bits, int32_t frequence,
                                      const QByteArray& sousFormat,
                                      std::optional<uint16_t> bitsValides = {});
};

// GUID KSDATAFORMAT_SUBTYPE d'un code de format (1 : PCM, 3 : flottant IEEE), dans l'ordre
// du fichier : le code sur 2 octets puis 0000-0010-8000-00aa00389b71.
QByteArray SousFormat(uint16_t code);

// Octets du fichier décrit.
QByteArray OctetsWave(const DescriptionWave& description);

// Codage d'échantillons signés sur 1 à 4 octets (8 bits : valeur + 128).
QByteArray CoderEchantillons(const std::vector<int32_t>& valeurs, int bits);

// n trames d'un signal sans importance mais reconnaissable : canal c de la trame j
// (j à partir de 1) vaut ((j × 7919 + c × 1000) mod amplitude) − amplitude / 2.
std::vector<int32_t> SignalTest(int trames, int canaux, int amplitude = 20000);

// Dossier temporaire effacé à la destruction, où écrire les fichiers fabriqués.
class DossierWave {
public:
    DossierWave();
    // Écrit les octets dans le dossier sous ce nom et rend le chemin complet.
    QString ecrire(const QString& nom, const QByteArray& octets) const;
    QString chemin(const QString& nom) const;
    QString racine() const { return dossier_.path(); }

private:
    QTemporaryDir dossier_;
};
