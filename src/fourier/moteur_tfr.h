#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// Capacité des tableaux de travail et des spectres : N ≤ 4096, indices 0 à 4096.
inline constexpr int CapaciteTFR = 4097;

using TableauTravail = std::array<double, CapaciteTFR>;
using TableauSpectre = std::array<float, CapaciteTFR>;

// Mémoire de brouillon d'un calcul, allouée une fois par l'appelant (environ 64 ko, jamais
// sur la pile) : les étages vont et viennent entre elle et Travail. Les cosinus et sinus des
// angles viennent d'une table constante, produite à la construction (fourier/angles_tfr.h).
struct EspaceTFR {
    TableauTravail SortieRe{};
    TableauTravail SortieIm{};
};

// Progression d'un canal : libellé de l'appelant, fraction entre 0 et 1.
using RappelProgression = std::function<void(const QString& libelle, float fraction)>;

// Un canal à transformer et ses destinations.
struct CanalTFR {
    const int32_t* echantillons = nullptr; // x[0] à x[N − 1] : premier échantillon de l'intervalle
    int32_t N = 0;                         // puissance de deux, 1 à 4096
    // Poids p[0] à p[N − 1] de la fenêtre d'analyse (PoidsFenetre), ou nullptr pour la
    // fenêtre rectangulaire : premier étage alors exact sur les entiers, comme toujours.
    const double* Poids = nullptr;
    int32_t IndiceZero = 0;              // (N − 1) div 2 : case de la fréquence nulle
    TableauTravail* TravailRe = nullptr; // résultat non tourné, case k à l'indice k
    TableauTravail* TravailIm = nullptr;
    TableauSpectre* SpectreRe = nullptr; // résultat tourné, simple précision
    TableauSpectre* SpectreIm = nullptr;
    float* MaxModule = nullptr;    // maximum courant du module
    bool RemiseAZeroMax = false;   // vrai pour le canal 1 : MaxModule repart de 0 à chaque étage
    QString Libelle;               // « canal 1 réalisé : »…
    RappelProgression Progression; // appelé une fois par groupe de papillons des étages bouclés
    std::function<void()> ApresPremierEtage; // entre le premier étage et les étages bouclés
};

// Nombre d'étages bouclés : log2 N − 1 (0 pour N = 1 ou 2).
int NombreEtages(int32_t N);

// Transformée radix-2 du canal, chaque étage divisant par deux : Travail = X / N,
// X[k] = Σ p[n]·x[n]·e^(−2πi·k·n/N) avec 3,14159265 pour π (p = 1 sans poids) ;
// puis Spectre[k] = case (k − Z) mod N.
void TransformerCanal(const CanalTFR& canal, EspaceTFR& espace);
