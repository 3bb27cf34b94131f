#pragma once

#include "ecoute/lecteur_son.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class Fenetre;
class QThread;
struct EtatAnalyse;

// Où se montre la trame entendue : les vues la suivent, ou l'effacent.
class VuesEcoute {
public:
    virtual ~VuesEcoute() = default;
    virtual void montrerCurseur(int32_t trame) = 0; // numéro de trame, à partir de 1
    virtual void cacherCurseur() = 0;
};

// Les commandes d'écoute, dans le fil de la fenêtre. Le son est joué par un LecteurSon dans
// son propre fil : une commande rend la main tout de suite, un serveur son qui se tait est
// abandonné après delai, avec un avertissement, et la fenêtre n'attend jamais.
class Ecoute : public QObject {
public:
    Ecoute(EtatAnalyse& etat, Fenetre& fenetre, VuesEcoute& vues);
    ~Ecoute() override;

    void ecouterIntervalle(); // les N trames de l'intervalle d'analyse
    void ecouterSignal();     // du point de gauche de la vue temporelle à la fin
    void arreter();           // sans effet quand rien ne joue
    bool enCours() const { return etat_ != Etat::Repos; }

    // Appelé à chaque début et fin d'écoute (vrai pendant l'écoute).
    std::function<void(bool)> surEnCours;
    // Attente d'une réponse du serveur son, au démarrage comme pendant l'écoute.
    std::chrono::milliseconds delai{2000};

private:
    enum class Etat { Repos, Demandee, Joue };
    void ecouter(int32_t premiere, int32_t derniere, const QString& quoi);
    void recevoir(const EvenementEcoute& e);
    void terminer(const QString& ligneJournal);
    void delaiEcoule();
    void abandonner(const QString& message);
    void changerEtat(Etat etat);
    bool memeSignal() const;

    EtatAnalyse& analyse_;
    Fenetre& fenetre_;
    VuesEcoute& vues_;
    void preparerFil();
    // Créés à la première écoute ; gardés, sans les détruire, si le lecteur reste bloqué.
    QThread* fil_ = nullptr;
    LecteurSon* lecteur_ = nullptr;
    class RelaisEcoute* relais_ = nullptr; // reçoit les événements du lecteur dans ce fil
    QTimer garde_;                         // délai de réponse du serveur son
    Etat etat_ = Etat::Repos;
    uint64_t numero_ = 0;
    // Un lecteur resté bloqué dans le serveur son : rien ne lui est plus demandé.
    bool lecteurBloque_ = false;
    int32_t premiere_ = 0;
    int32_t derniere_ = 0;
    int64_t entendues_ = 0;
    QString quoi_;
    // Trames écoutées, pour s'arrêter si un autre signal est ouvert.
    std::shared_ptr<const ExtraitEcoute> extrait_;
};
