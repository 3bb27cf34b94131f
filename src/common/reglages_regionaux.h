#pragma once

#include <QString>
#include <ctime>
#include <string>

// Réglages régionaux lus une fois au démarrage (locale C de l'utilisateur).
struct ReglagesRegionaux {
    QChar separateurDecimal = QLatin1Char(',');
    std::string formatDateCourte = "%d/%m/%Y"; // au sens de strftime
    std::string formatHeureLongue = "%H:%M:%S";

    bool operator==(const ReglagesRegionaux&) const = default;
};

// Lit la locale en vigueur (setlocale(LC_ALL, "") doit avoir été appelé).
ReglagesRegionaux LireReglagesRegionaux();

// Textes de date courte et d'heure longue pour un instant donné.
QString TexteDate(const ReglagesRegionaux& reglages, std::time_t instant);
QString TexteHeure(const ReglagesRegionaux& reglages, std::time_t instant);
