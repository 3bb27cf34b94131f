#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Ce qu'est un fichier qui ne commence pas par « RIFF » … « WAVE », d'après ses douze premiers
// octets : la boîte qui le nomme et dit comment le convertir, ou un texte vide quand ces
// octets ne disent rien (fichier abîmé ou inconnu : le message général reste).
QString MessageFichierNonWave(const std::array<uint8_t, 12>& debut);
