#pragma once

#include "wave/codage_echantillons.h"
#include "wave/echantillon_flottant.h"

#include <cstdint>
#include <optional>

struct EtatAnalyse;
class Fenetre;
class LecteurOctets;

// Une trame dont un échantillon flottant ne peut pas être gardé dans l'état.
struct TrameRefusee {
    int32_t trame = 0; // à partir de 1
    DefautFlottant defaut = DefautFlottant::Aucun;
};

// Lit les NbPoints trames de l'état au codage donné (qui n'est pas Aucun) : l'échantillon du
// canal 1 de chaque trame, puis celui du canal 2 en stéréo, dans Canal1, Canal2, Max1 et Max2 ;
// la jauge « lues : » avant chaque trame. S'arrête à la première trame refusée, qu'il rend.
std::optional<TrameRefusee> LireTrames(LecteurOctets& lecteur, const Codage& codage,
                                       EtatAnalyse& etat, Fenetre& fenetre);
