#pragma once

#include <array>
#include <optional>
#include <string_view>

// Fenêtre d'analyse qui pondère les échantillons de l'intervalle avant la transformée.
enum class FenetreAnalyse { Rectangulaire, Hann, Hamming, Blackman, BlackmanHarris };

// Dans l'ordre des menus et de la liste des noms du lot.
inline constexpr std::array<FenetreAnalyse, 5> FenetresAnalyse = {
    FenetreAnalyse::Rectangulaire, FenetreAnalyse::Hann, FenetreAnalyse::Hamming,
    FenetreAnalyse::Blackman, FenetreAnalyse::BlackmanHarris};

// w[0..n-1] de la fenêtre périodique (n = 0 … N − 1), avec le π du programme (pi_programme.h).
void ValeursFenetre(FenetreAnalyse fenetre, int n, double* w);
// Noms du lot : "rectangulaire", "hann", "hamming", "blackman", "blackman-harris".
std::optional<FenetreAnalyse> FenetreDepuisNom(std::string_view nom);
const char* NomFenetre(FenetreAnalyse fenetre);

// Poids p[0..n-1] = w·n / Σw : la transformée, qui divise par n, divise ainsi par Σw, et
// une sinusoïde centrée sur une case y lit A/2 quelle que soit la fenêtre. Un seul
// échantillon a le poids 1 (w/w), même là où la fenêtre y vaut 0.
void PoidsFenetre(FenetreAnalyse fenetre, int n, double* p);
