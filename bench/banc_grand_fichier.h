/*
 * Builds the largest permitted stereo WAVE in memory, writes it to a temporary folder and answers
 * the dialogue calls that would otherwise wait for a user. A caller puts the path returned by
 * EcrireFichier into chemin of DialoguesBanc before it triggers an opening. The QTemporaryDir must
 * outlive every use of that path, because its destruction removes the file.
 */
#pragma once

// Outils communs des mesures sur le plus gros fichier permis : 524288 trames stéréo 16 bits.
#include "state/dialogues.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <utility>

constexpr int kTrames = 524288;

// Doublure : la boîte de fichier rend toujours le même chemin, les questions reçoivent
// reponseQuestion ; une erreur arrête la mesure.
class DialoguesBanc : public Dialogues {
public:
    QString chemin;
    void avertissement(const QString&) override {}
    void erreur(const QString& texte) override { qFatal("%s", qPrintable(texte)); }
    bool reponseQuestion = false;
    bool question(const QString&) override { return reponseQuestion; }
    std::optional<QString> ouvrirFichier(const ParametresDialogueFichier&) override {
        return chemin;
    }
    std::optional<QString> enregistrerFichier(const ParametresDialogueFichier&) override {
        return std::nullopt;
    }
};

// Takes the low taille bytes of valeur, least significant first as RIFF requires: 44100 over 4
// bytes gives 44 AC 00 00.
inline void Ajouter(QByteArray& o, uint32_t valeur, int taille) {
    for (int i = 0; i < taille; ++i) {
        o.append(static_cast<char>((valeur >> (8 * i)) & 0xFF));
    }
}

// Fichier canonique stéréo 16 bits, échantillons variés des deux signes.
inline QString EcrireFichier(const QTemporaryDir& dossier) {
    const uint32_t donnees = kTrames * 4;
    QByteArray o("RIFF");
    // The size excludes the 8 bytes up to and including this field, hence 36 + 2097152 = 2097188.
    Ajouter(o, 36 + donnees, 4);
    o.append("WAVEfmt ");
    for (const auto& [valeur, taille] : {std::pair<uint32_t, int>{16, 4},
                                         {1, 2},
                                         {2, 2},
                                         {44100, 4},
                                         {44100 * 4, 4},
                                         {4, 2},
                                         {16, 2}}) {
        Ajouter(o, valeur, taille);
    }
    o.append("data");
    Ajouter(o, donnees, 4);
    for (int j = 1; j <= kTrames; ++j) {
        // The product needs 64 bits, since 524288 * 7919 exceeds an int. At j = 1 the sample is
        // 7919 - 30000 = -22081, stored as BF A9.
        Ajouter(o, static_cast<uint32_t>((int64_t{j} * 7919) % 60000 - 30000), 2);
        Ajouter(o, static_cast<uint32_t>((int64_t{j} * 104729) % 50000 - 25000), 2);
    }
    const QString chemin = dossier.filePath(QStringLiteral("stereo-16bits-524288.wav"));
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(o) != o.size()) {
        qFatal("écriture impossible");
    }
    return chemin;
}
