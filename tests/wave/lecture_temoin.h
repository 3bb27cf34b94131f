/*
 * Runs LireWave on a fabricated or existing file and keeps what it leaves behind: the state, the
 * recorded window calls and the error text. Lecture does the whole read in its constructor, so a
 * test builds one and then inspects its members. Before the read, buffers and fields get marker
 * values, which lets a test tell "left alone" from "written". The text constants are the expected
 * messages, those for boxes carrying the prefix of their kind.
 */
#pragma once

// Lecture d'un fichier fabriqué par la vraie fenêtre, derrière un témoin : outils communs
// des tests du lecteur.
#include "wave/lire_wave.h"

#include "common/erreur_signalee.h"
#include "mainwindow/barre_etat.h"
#include "mainwindow/boite_dessin.h"
#include "mainwindow/tsonagrix.h"
#include "state/etat_analyse.h"
#include "support/fabrique_wave.h"
#include "support/fenetre_temoin.h"
#include "support/impression_qt.h"
#include "support/programme_test.h"

#include <gtest/gtest.h>
#include <memory>

namespace essais_lecture {

inline const QString Canonique = QStringLiteral(
    "avertissement|ATTENTION: ce programme fonctionne seulement avec les fichiers au format WAV "
    "canonique");
// Code de format 65534 (extensible au sous-format inconnu compris).
inline const QString NonPcm = QStringLiteral(
    "avertissement|Ce fichier WAVE est codé dans un format que ce programme ne connaît pas (code "
    "de format 65534). Il lit le PCM entier et le flottant IEEE. Pour le convertir en PCM 16 "
    "bits : sox entree.wav -b 16 sortie.wav");
inline const QString Canaux =
    QStringLiteral("avertissement|Erreur de format: nombre de canaux erroné !");
inline const QString TroisCanaux = QStringLiteral(
    "avertissement|Ce fichier a 3 canaux ; ce programme ne lit que les signaux mono et stéréo. "
    "Pour en garder les deux premiers : sox entree.wav sortie.wav remix 1 2");
inline const QString DataAbsent =
    QStringLiteral("avertissement|Erreur de format : mot \"data\" absent !");
inline const QString LongueurErronee =
    QStringLiteral("avertissement|Erreur de format : longueur du bloc data erronée !");
inline const QString Vide = QStringLiteral("avertissement|Fichier vide ou erreur de format !");
inline const QString Coupe = QStringLiteral(
    "avertissement|Longueur du signal supérieure à la valeur autorisée, seuls les 524288 premiers "
    "échantillons sont pris en compte. Cliquer sur OK et patientez...");
// This text and the next carry no prefix: they are compared with the text of an exception, not
// with a recorded box.
inline const QString NonRespecte = QStringLiteral("Erreur : format WAVE non respecté !");
inline const QString FinFichier = QStringLiteral("Lecture au-delà de la fin de fichier");
// Fills the buffers and the peak before the read; a slot that still holds it was not written.
inline constexpr int32_t Sentinelle = 4242;

// With 2 channels, canal 1 and 3 frames, takes indices 1, 3 and 5. The input must hold trames *
// canaux values, since the access is not checked.
inline std::vector<int32_t> Canal(const std::vector<int32_t>& entrelaces, int canaux, int canal,
                                  size_t trames) {
    std::vector<int32_t> c;
    for (size_t j = 0; j < trames; ++j) {
        c.push_back(entrelaces[j * static_cast<size_t>(canaux) + static_cast<size_t>(canal)]);
    }
    return c;
}

// Lit le fichier par la vraie fenêtre, dans un état préparé (tampons remplis d'une
// sentinelle, champs marqués), et garde le texte de l'erreur de lecture éventuelle.
struct Lecture {
    // Must stay declared before etat and fenetre, which are initialised from it in declaration
    // order.
    ProgrammeTest programme;
    EtatAnalyse* etat = &programme.etat();
    FenetreTemoin fenetre{programme.fenetre()};
    QString erreur;

    explicit Lecture(const DescriptionWave& description) {
        // Lives until the constructor ends, hence through the whole read of the file written in
        // it.
        DossierWave dossier;
        executer(dossier.ecrire(QStringLiteral("signal.wav"), OctetsWave(description)));
    }
    explicit Lecture(const QString& chemin) { executer(chemin); }

    void executer(const QString& chemin) {
        // The markers go in before LireWave; set later, they would wipe out its results.
        etat->Canal1.fill(Sentinelle);
        etat->Canal2.fill(Sentinelle);
        etat->Crete = Sentinelle;
        for (const Champ c : {Champ::TailleFic, Champ::Format, Champ::NbCanaux, Champ::FrEch,
                              Champ::Dyn, Champ::NbEch, Champ::Duree}) {
            fenetre.definirTexteChamp(c, QStringLiteral("ancien"));
        }
        try {
            LireWave(chemin, *etat, fenetre);
        } catch (const ErreurSignalee& e) {
            // Stays null if the read ends without an exception; what was stored before a failure
            // remains in etat for the test.
            erreur = e.texte();
        }
    }
};

inline DescriptionWave Description(uint16_t canaux, uint16_t bits,
                                   std::vector<int32_t> echantillons, int32_t frequence = 44100) {
    DescriptionWave d = DescriptionWave::Canonique(canaux, bits, frequence);
    d.echantillons = std::move(echantillons);
    return d;
}

} // namespace essais_lecture
