#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Échelle des vues du module et de l'image des résultats ; la phase n'en dépend pas.
enum class EchelleModule { Lineaire, Decibels };

// Niveau le plus bas montré en décibels : un module nul s'y pose.
inline constexpr double PlancherDecibels = -100;

// Noms du lot : "lineaire", "db".
std::optional<EchelleModule> EchelleDepuisNom(std::string_view nom);
const char* NomEchelle(EchelleModule echelle);

// 20·log10(module / maximum), borné au plancher ; maximum > 0.
double NiveauDecibels(long double module, long double maximum);

// Plus grand module des n premières cases d'un spectre, 0 pour un spectre nul.
float PlusGrandModule(const float* re, const float* im, int n);
