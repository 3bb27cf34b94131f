#pragma once

#include <cstdint>

// Un programme qui écrit un WAVE vers un tube ne peut pas revenir dans l'en-tête y mettre les
// vraies tailles : il y laisse une valeur convenue. Les données vont alors jusqu'à la fin du
// fichier. Valeurs reconnues, pour la taille RIFF comme pour la longueur data :
// - 0xFFFFFFFF (« −1 », la plupart des écritures en flux) ;
// - 0x7FFFF000 à 0x7FFFFFFF : 0x7FFFF000 pour la longueur data et 0x7FFFF024 (la même plus
//   l'en-tête) pour la taille RIFF chez sox et espeak-ng, 0x7FFFFFFF chez arecord ;
// - 0, laissé par un programme qui n'est jamais revenu : pour la taille RIFF, et pour la
//   longueur data seulement quand la taille RIFF est elle aussi une valeur convenue (une
//   section data vide est sinon un vrai fichier vide).
// Une vraie taille de cet ordre ferait un fichier de 2 Gio, dont le programme ne lit de toute
// façon que les 524288 premières trames.

constexpr bool EntreLesMarqueursHauts(uint32_t taille) {
    return taille == 0xFFFFFFFFu || (taille >= 0x7FFFF000u && taille <= 0x7FFFFFFFu);
}

constexpr bool TailleRiffEnFlux(uint32_t tailleRiff) {
    return tailleRiff == 0 || EntreLesMarqueursHauts(tailleRiff);
}

constexpr bool LongueurDataEnFlux(uint32_t longueurData, uint32_t tailleRiff) {
    return EntreLesMarqueursHauts(longueurData) ||
           (longueurData == 0 && TailleRiffEnFlux(tailleRiff));
}
