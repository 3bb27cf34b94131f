#pragma once

#include "common/reglages_regionaux.h"
#include "fourier/echelle_module.h"
#include "fourier/fenetre_analyse.h"
#include "state/image_tenue.h"
#include "state/tampon_canal.h"

#include <QString>
#include <array>
#include <cstdint>

// L'unique enregistrement d'état partagé, alloué une fois au démarrage (environ 130 ko, et
// les échantillons : 4 Mo réservés, dont seules les trames lues sont touchées) et passé par
// référence à chaque fenêtre et à chaque commande.
// Les trames sont numérotées à partir de 1 (l'indice 0 des tampons d'échantillons est
// inutilisé) ; spectres, tableaux de travail et TableCos sont indexés à partir de 0.
struct EtatAnalyse {
    static constexpr int CapaciteTrames = 524288;
    static constexpr int CapaciteSpectre = 4097;
    static constexpr int TailleTableCos = 315;

    // Faits du signal (lecteur WAVE)
    int32_t TailleFichier = 0; // octets : taille RIFF + 8
    int32_t CodeFormat = 0;    // 0 à 65535, 1 = PCM
    int32_t NbVoies = 0;       // 1 ou 2 pour un fichier utilisable
    int32_t FreqEchant = 0;    // Hz
    int32_t AlignBloc = 0;     // octets par trame
    int32_t BitsEch = 0;       // bits par échantillon
    // Pleine échelle des valeurs de Canal1 et Canal2 : ±2^(BitsEchelle − 1). La taille du
    // conteneur en bits pour un PCM (16 pour un 12 bits), 24 pour un flottant (±1 → ±2^23).
    int32_t BitsEchelle = 0;
    int32_t LongData = 0; // octets annoncés par la section data
    int32_t NbPoints = 0; // trames chargées, au plus CapaciteTrames
    float DureeSec = 0;   // (NbPoints − 1) / FreqEchant, affichée seulement
    int32_t Max1 = 0;     // max(0, échantillons du canal 1)
    int32_t Max2 = 0;     // max(0, échantillons du canal 2), 0 en mono
    int32_t Crete = 0;    // max(Max1, Max2) : échelle des vues temporelles

    // Échantillons signés, trame j à l'indice j (1 à NbPoints), nuls au-delà
    TamponCanal<CapaciteTrames + 1> Canal1;
    TamponCanal<CapaciteTrames + 1> Canal2;

    // Intervalle d'analyse
    int32_t DebutAna = 0;   // numéro de la première trame analysée
    int32_t FinAna = 0;     // numéro de la dernière trame analysée
    int32_t ExpoAna = 0;    // 0 à 12
    int32_t ExpoMax = 0;    // 0 à 12
    int32_t LongAna = 0;    // N = 2^ExpoAna, au plus 4096
    int32_t IndiceZero = 0; // (LongAna − 1) div 2 : case de la fréquence nulle

    // Intervalle de 2^exposant trames à partir de debut : longueur, dernière trame et case
    // de la fréquence nulle ne sont déduites qu'ici.
    void definirIntervalle(int32_t debut, int32_t exposant) {
        DebutAna = debut;
        ExpoAna = exposant;
        LongAna = 1 << exposant;
        FinAna = DebutAna + LongAna - 1;
        IndiceZero = (LongAna - 1) / 2;
    }

    // Vues temporelles
    int32_t DebutVue = 0;    // décalage depuis 0 : première trame montrée = DebutVue + 1
    int32_t LargeurVue1 = 0; // trames en travers de la vue 1 : largeur en pixels − 20
    int32_t LargeurVue2 = 0;
    int32_t TramesParColonne = 1; // échelle de la vue temporelle : 1, 2, 4… trames par colonne
    uint32_t SignauxLus = 0; // augmenté à chaque lecture d'échantillons (enveloppes à refaire)

    // Transformée (indices 0 à N − 1 utilisés)
    std::array<double, CapaciteSpectre> TravailRe{};
    std::array<double, CapaciteSpectre> TravailIm{};
    std::array<float, CapaciteSpectre> Spectre1Re{};
    std::array<float, CapaciteSpectre> Spectre1Im{};
    std::array<float, CapaciteSpectre> Spectre2Re{};
    std::array<float, CapaciteSpectre> Spectre2Im{};
    float MaxModule = 0; // échelle verticale des modules
    // Fenêtre de la prochaine transformée (menu ou lot), celle de la transformée présente,
    // et échelle des vues du module et de l'image.
    FenetreAnalyse Fenetre = FenetreAnalyse::Rectangulaire;
    FenetreAnalyse FenetreTransformee = FenetreAnalyse::Rectangulaire;
    EchelleModule Echelle = EchelleModule::Lineaire;
    std::array<double, TailleTableCos> TableCos{}; // cos(i / 100), rempli au démarrage

    // Chemins
    QString RepDepart; // répertoire de travail au démarrage
    QString NomTrace;  // RepDepart + "/Sonagrix.log"
    QString NomBase;   // chemin du signal sans extension
    QString NomCsv;    // fichier CSV de la transformée
    QString NomBmp;    // image exportée

    // Drapeaux
    bool SignalValide = false;      // un signal WAVE PCM utilisable est chargé
    bool TransformeeSauvee = false; // aucune transformée non enregistrée
    bool EcrasementAccepte = false; // l'écrasement de NomCsv a été confirmé
    bool GrapheActive = false; // la prochaine peinture du graphe ramène la vue en haut à gauche

    // Image de résultat, dessinée par la fenêtre de résultats
    ImageTenue ImageResultat;

    // Ajouts propres à cette réalisation
    ReglagesRegionaux Reglages;    // lus une fois au démarrage
    bool JournalDesactive = false; // le journal n'a pu être créé : les entrées sont omises

    // Champ par champ, pour vérifier qu'un état remis à neuf vaut un état neuf.
    bool operator==(const EtatAnalyse&) const = default;
};

// Copie de NomBase, pour la fenêtre de résultats.
inline QString LireNomBase(const EtatAnalyse& etat) {
    return etat.NomBase;
}
