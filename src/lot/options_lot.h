#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Options de la commande sonagrix-lot.
struct OptionsLot {
    QString signal;                  // fichier WAVE à analyser
    std::optional<QString> debut;    // premier point, texte tel que donné
    std::optional<QString> exposant; // exposant de la longueur d'analyse
    std::optional<QString> csv;      // fichier CSV à écrire
    std::optional<QString> bmp;      // image BMP à écrire
    bool ecraser = false;            // remplacer un fichier existant
    bool aide = false;               // afficher l'usage
};

// Lit les arguments (sans le nom du programme). Rend le message d'erreur en cas
// d'argument inconnu, manquant ou en double.
std::optional<OptionsLot> LireOptionsLot(const QStringList& arguments, QString& erreur);

// Texte d'usage, en français.
QString UsageLot();
