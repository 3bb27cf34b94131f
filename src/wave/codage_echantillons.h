#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Ce que le lecteur fait des échantillons d'après l'en-tête : famille du code de format,
// taille des échantillons dans le fichier, textes des champs et messages d'un fichier qu'il
// ne lit pas. Logique pure.

enum class Famille {
    Pcm,      // code 1, ou extensible au sous-format PCM
    Flottant, // code 3, ou extensible au sous-format flottant IEEE
    Autre     // compressé ou inconnu : les échantillons ne sont pas analysables
};

// Code de format de l'en-tête, et pour un fichier extensible celui de son sous-format
// (vide quand son GUID n'est pas de la forme xxxx-0000-0010-8000-00aa00389b71).
Famille FamilleDuFormat(int32_t codeFormat, std::optional<int32_t> sousFormat);

// Texte du champ Format : « PCM », « Flottant IEEE », sinon le nom du codage.
QString TexteFormatFamille(Famille famille, int32_t codeFormat, std::optional<int32_t> sousFormat);

// Boîte d'un fichier WAVE dont le codage n'est ni PCM ni flottant : ce qu'il est et quoi
// faire ; et le texte de la barre d'état qui l'accompagne.
QString MessageCodageIlisible(int32_t codeFormat, std::optional<int32_t> sousFormat);
QString ConseilConversion();

// Boîte d'un fichier de plus de deux canaux, vide pour un nombre de canaux qui tient de
// l'en-tête abîmé (0, ou des trames qui ne les contiennent pas).
QString MessageCanauxIlisibles(int32_t voies, int32_t alignBloc, int32_t bits);

// Décodage des échantillons.
struct Codage {
    enum class Sorte { Aucun, Entier, Flottant };
    Sorte sorte = Sorte::Aucun;
    int octets = 0; // d'un échantillon dans le fichier : 1 à 4 (entier), 4 ou 8 (flottant)
};

struct Profondeur {
    Codage codage;
    QString dynamique; // texte du champ Dyn
    QString refus;     // boîte quand la profondeur n'est pas lue ; vide sinon
};

// Profondeur d'après les bits annoncés. PCM : 8, 16, 24 et 32 bits comme toujours ; une autre
// profondeur (12, 20…) par son conteneur, l'alignement de bloc divisé par les canaux, dont
// elle occupe les bits de poids fort. Flottant : 32 et 64 bits. Autre : les échantillons
// sont lus comme du PCM de même taille quand elle est de 8 à 32 bits, sans autre boîte.
Profondeur ProfondeurDe(Famille famille, int32_t bits, int32_t voies, int32_t alignBloc);

// Boîtes d'un échantillon flottant qui ne se garde pas, à la trame donnée (à partir de 1).
QString MessageFlottantNonFini(int32_t trame);
QString MessageFlottantHorsEtendue(int32_t trame);
