#pragma once

#include <QAudioFormat>
#include <QList>
#include <QString>
#include <optional>

// Ce que le signal donne à entendre : sa profondeur (8, 16, 24 ou 32 bits), ses canaux
// (1 ou 2) et sa fréquence d'échantillonnage (Hz).
struct SignalEcoute {
    int bits = 16;
    int voies = 1;
    int frequence = 8000;
};

// Ce que la sortie son accepte, lu sur le périphérique (ou écrit par un test).
struct CapacitesSortie {
    QList<QAudioFormat::SampleFormat> formats;
    int frequenceMin = 1;          // Hz
    int frequenceMax = 0;          // Hz
    int frequencePreferee = 48000; // Hz, celle où la sortie travaille
    int voiesMin = 1;
    int voiesMax = 0;
};

// Format envoyé à la sortie : celui du signal quand elle le prend (24 bits dans 32, les
// 8 bits de poids faible à zéro), sinon en virgule flottante ou en 16 bits ; un canal
// recopié sur deux voies ou deux canaux moyennés sur une seule si la sortie l'impose.
struct FormatEcoute {
    QAudioFormat::SampleFormat format = QAudioFormat::Int16;
    int voies = 1;
    int frequence = 8000;  // Hz : celle du signal, sauf rééchantillonnage
    bool converti = false; // les octets envoyés ne sont pas ceux du fichier
};

// Le format choisi, ou rien quand la sortie ne peut pas jouer ce signal (fréquence nulle ou
// négative d'un en-tête faux, aucun format ni nombre de voies utilisable). Une fréquence hors
// des bornes de la sortie est rééchantillonnée à sa fréquence préférée, en flottant (ou en
// 16 bits).
std::optional<FormatEcoute> ChoisirFormat(const SignalEcoute& signal,
                                          const CapacitesSortie& sortie);

// Format Qt de la sortie.
QAudioFormat FormatQt(const FormatEcoute& format);

// Description courte du format pour le journal : « 16 bits, mono, 8000 Hz », avec
// « (converti) » quand les octets ne sont pas ceux du fichier.
QString DecrireFormat(const FormatEcoute& format);
