#pragma once

#include <QString>

// Pourquoi une écoute ne joue pas, ou plus.
enum class RefusEcoute {
    AucuneSortie,      // pas de serveur son, ou aucun périphérique de sortie
    ServeurMuet,       // le serveur son ne répond pas à temps
    FormatRefuse,      // la sortie ne sait jouer ni ce format ni une conversion
    OuvertureRefusee,  // la sortie refuse de s'ouvrir (périphérique occupé…)
    SortieInterrompue, // la sortie cesse de jouer au milieu de l'écoute
};

// Texte de l'avertissement d'un refus.
QString TexteRefus(RefusEcoute refus);

// Textes des avertissements de l'écoute.
QString TexteAucuneSortie();      // pas de serveur son, ou aucun périphérique de sortie
QString TexteServeurMuet();       // le serveur son ne répond pas à temps
QString TexteFormatRefuse();      // la sortie ne sait jouer ni ce format ni une conversion
QString TexteOuvertureRefusee();  // la sortie refuse de s'ouvrir (périphérique occupé…)
QString TexteSortieInterrompue(); // la sortie cesse de jouer au milieu de l'écoute
