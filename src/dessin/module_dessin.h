#pragma once

#include "rendu/format_image.h"

#include <QByteArray>

#include <QChar>

class QCoreApplication;
struct EtatAnalyse;
struct Sonagramme;
struct TextesResultat;

// Le module de dessin : une bibliothèque que sonagrix-lot ne charge (dlopen) que pour dessiner
// une image, pour qu'une exécution CSV seule ne charge ni Qt Gui ni les polices. Ce qu'il
// fournit, par son point d'entrée extern "C" NomPointEntreeDessin :
struct ModuleDessin {
    int version; // VersionModuleDessin : le lot refuse un module d'une autre construction
    // L'application Qt Gui du dessin, sur la plate-forme offscreen (aucun écran n'est
    // demandé), avec la police et la traduction que prépare la fenêtre.
    QCoreApplication* (*creerApplication)(int& argc, char** argv);
    // Octets de l'image des résultats dans le format demandé ; lève ErreurSignalee si elle ne
    // peut être codée.
    QByteArray (*octetsImage)(const EtatAnalyse& etat, const TextesResultat& textes,
                              FormatImage format);
    // Charge d'avance la police des axes du sonagramme (pendant que ses trames se calculent).
    void (*preparerPoliceSonagramme)();
    // Octets de l'image du sonagramme, à la taille du lot ; lève ErreurSignalee si elle ne peut
    // être codée.
    QByteArray (*octetsSonagramme)(const Sonagramme& s, QChar separateurDecimal,
                                   FormatImage format);
};

inline constexpr int VersionModuleDessin = 3;
inline constexpr const char* NomPointEntreeDessin = "sonagrix_module_dessin";
inline constexpr const char* NomFichierModuleDessin = "sonagrix-dessin.so";
