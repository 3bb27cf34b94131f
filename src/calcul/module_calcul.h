#pragma once

struct ReglagesSonagramme;
struct Sonagramme;
struct SignalSonagramme;
struct SuiviCalcul;

// Le module de calcul du sonagramme : une bibliothèque que sonagrix-lot ne charge (dlopen) que
// pour un sonagramme, pour qu'une exécution qui n'en demande pas ne charge pas FFTW. Ce qu'il
// fournit, par son point d'entrée extern "C" NomPointEntreeCalcul :
struct ModuleCalcul {
    int version; // VersionModuleCalcul : le lot refuse un module d'une autre construction
    // CalculerSonagramme, celui de la fenêtre.
    bool (*calculerSonagramme)(const SignalSonagramme& signal, const ReglagesSonagramme& reglages,
                               Sonagramme& sortie, SuiviCalcul* suivi, int fils);
};

inline constexpr int VersionModuleCalcul = 1;
inline constexpr const char* NomPointEntreeCalcul = "sonagrix_module_calcul";
inline constexpr const char* NomFichierModuleCalcul = "sonagrix-calcul.so";
