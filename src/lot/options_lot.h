#pragma once

#include "fourier/echelle_module.h"
#include "fourier/fenetre_analyse.h"
#include "rendu/enregistrer_image.h"

#include <QString>
#include <QStringList>
#include <optional>

// Options de la commande sonagrix-lot, remplies d'après sa table (options_lot.cpp).
struct OptionsLot {
    QString signal;                     // fichier WAVE à analyser (forme à un signal)
    QStringList signaux;                // fichiers WAVE donnés sur la ligne, avec --dossier
    std::optional<QString> debut;       // premier point, texte tel que donné
    std::optional<QString> exposant;    // exposant de la longueur d'analyse
    std::optional<QString> csv;         // fichier CSV à écrire
    std::optional<QString> bmp;         // image BMP à écrire
    std::optional<QString> png;         // image PNG à écrire
    std::optional<QString> formatImage; // avec --images : « bmp » ou « png », tel que donné
    FormatImage formatImages = FormatImage::Bmp; // format des images de --images
    std::optional<QString> dossier;              // dossier des sorties de plusieurs signaux
    std::optional<QString> liste;  // fichier des signaux, un chemin par ligne (« - » : entrée)
    std::optional<QString> taches; // nombre de travailleurs, texte tel que donné
    std::optional<QString> arborescence; // racine des signaux, dont la sortie suit les dossiers
    int nombreTaches = 0;                // 0 : un par cœur
    std::optional<QString> fenetre;      // nom de la fenêtre d'analyse, texte tel que donné
    std::optional<QString> echelle;      // échelle du module de l'image, texte tel que donné
    FenetreAnalyse fenetreAnalyse = FenetreAnalyse::Rectangulaire;
    EchelleModule echelleModule = EchelleModule::Lineaire;
    bool images = false;                  // avec --dossier, l'image de chaque signal aussi
    bool ecraser = false;                 // remplacer un fichier existant
    bool reprendre = false;               // avec --dossier, ne faire que les sorties qui manquent
    bool aide = false;                    // afficher l'usage
    bool version = false;                 // afficher la version
    std::optional<QString> sonagramme;    // image du sonagramme, .png ou .bmp
    std::optional<QString> sonagrammeCsv; // niveaux du sonagramme en CSV
    bool sonagrammes = false;             // avec --dossier, le sonagramme de chaque signal
    std::optional<QString> taille;        // trames du sonagramme, texte tel que donné
    std::optional<QString> pas;           // pas des trames, texte tel que donné
    std::optional<QString> dynamique;     // dB montrés, texte tel que donné
    int tailleSonagramme = 0;             // 0 : celle qui convient au signal
    int pasSonagramme = 0;                // 0 : N/4, ou jugé quand N est connu
    int dynamiqueSonagramme = 0;          // 0 : 90 dB
};

// Lit les arguments (sans le nom du programme). Rend le message d'erreur en cas
// d'argument inconnu, manquant, en double ou d'options qui ne vont pas ensemble.
std::optional<OptionsLot> LireOptionsLot(const QStringList& arguments, QString& erreur);

// Vrai si l'exécution dessine une image : il lui faut alors la plate-forme graphique.
bool DessineUneImage(const OptionsLot& options);

// Vrai si l'exécution calcule un sonagramme.
bool CalculeUnSonagramme(const OptionsLot& options);

// Texte d'usage, en français.
QString UsageLot();
