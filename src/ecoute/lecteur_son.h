#pragma once

#include "ecoute/format_ecoute.h"
#include "ecoute/octets_ecoute.h"
#include "ecoute/textes_ecoute.h"

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class QAudioSink;
class QBuffer;
class QTimer;

// Ce que le lecteur rapporte d'une écoute, repérée par son numéro.
struct EvenementEcoute {
    enum class Genre {
        Commencee, // la sortie joue ; format donne ce qu'elle reçoit
        Position,  // tramesEntendues : trames sorties du tampon de la sortie
        Finie,     // toutes les trames ont été jouées
        Refusee,   // refus : pourquoi rien ne joue (ou plus rien)
    };
    uint64_t numero = 0;
    Genre genre = Genre::Position;
    int64_t tramesEntendues = 0;
    RefusEcoute refus = RefusEcoute::AucuneSortie;
    FormatEcoute format;
};

// Lecteur du son, qui vit dans son propre fil : Qt Multimedia peut y attendre le serveur
// son (jusqu'à 30 s pour un serveur qui ne répond pas) sans jamais bloquer la fenêtre.
// Les méthodes s'appellent dans ce fil ; rapporter est appelé dans ce fil aussi.
class LecteurSon : public QObject {
public:
    using Rapporteur = std::function<void(const EvenementEcoute&)>;
    explicit LecteurSon(Rapporteur rapporter);
    ~LecteurSon() override;

    // Le serveur son est d'abord sondé, au plus attente : Qt Multimedia n'est appelé que
    // s'il répond.
    void demarrer(uint64_t numero, std::shared_ptr<const ExtraitEcoute> extrait,
                  std::chrono::milliseconds attente);
    // Arrête l'écoute numero si c'est celle qui joue ; le son encore en tampon est perdu.
    void arreter(uint64_t numero);

private:
    void relever();
    void surEtat();
    void refuser(RefusEcoute refus);
    void fermer();
    int64_t tramesEntendues() const;

    Rapporteur rapporter_;
    std::unique_ptr<QAudioSink> sortie_;
    QBuffer* tampon_;
    QTimer* releve_;
    QTimer* fermeture_;
    uint64_t numero_ = 0;
    int64_t trames_ = 0;       // trames envoyées à la sortie
    int64_t tramesSignal_ = 0; // trames du signal qu'elles font entendre
    int octetsParTrame_ = 1;
    int frequence_ = 1;
    bool enCours_ = false;
};
