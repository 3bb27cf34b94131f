#pragma once

#include "app/programme.h"
#include "mainwindow/dialogues_qt.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>

class QEventLoop;
class QWidget;

// Un utilisateur au hasard sur le vrai programme et ses vraies boîtes : une action par coup
// de minuterie, choisie d'après la fenêtre qui a la main (boîte de message, boîte de
// fichiers, aide, fenêtre principale ou de résultats). Les chemins tapés restent dans le
// dossier de travail, et une boîte de fichiers qui en sortirait est fermée : rien n'est
// écrit ailleurs.
class SaisieAleatoire : public QObject {
public:
    struct Bilan {
        long actions = 0;
        long suites = 0; // suites complètes vers « Enregistrer sous »
        long boitesFichiers = 0;
        long questions = 0;
        long aides = 0;
        int profondeurMax = 0;      // boîtes modales ouvertes l'une sur l'autre
        qint64 retardMax = 0;       // plus grand retard d'un coup sur son heure, en ms
        std::string avantRetardMax; // l'action qui l'a précédé
    };

    explicit SaisieAleatoire(uint32_t graine);
    ~SaisieAleatoire() override;

    // Joue pendant la durée puis ferme les boîtes restantes ; rend la première faute vue.
    std::string jouer(std::chrono::seconds duree);
    Bilan bilan() const { return bilan_; }
    // Appelable d'un autre fil (le détecteur de blocage).
    std::string derniersPas() const;
    QString journal() const { return dossier_.path() + QStringLiteral("/Sonagrix.log"); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    using Action = std::function<std::string()>;

    void coup();
    std::string agir();
    std::string agirSurMessage(QWidget& boite);
    std::string agirSurFichiers(QWidget& boite);
    std::string agirSurAide(QWidget& aide);
    std::string agirSurFenetres();
    std::string fermerUneBoite();
    void preparerSuite();
    void verifierBoites();
    QString cheminTire();
    int entre(int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(alea_); }

    std::mt19937 alea_;
    QTemporaryDir dossier_;
    // Un nom relatif (le texte initial du champ du nom, par exemple) s'écrit dans le dossier
    // courant : pendant la saisie, c'est le dossier de travail, jamais celui d'où l'on lance.
    QString dossierCourantAvant_;
    DialoguesQt dialogues_;
    std::unique_ptr<Programme> programme_;
    QStringList signaux_;
    std::deque<Action> suite_;
    mutable std::mutex mutexPas_;
    std::deque<std::string> pas_;      // sous mutexPas_
    qint64 debutCoup_ = -1;            // sous mutexPas_ ; -1 : aucun coup en cours
    QHash<QWidget*, qint64> montrees_; // boîte montrée → instant, tant qu'elle n'est pas peinte
    QElapsedTimer horloge_;
    QEventLoop* boucle_ = nullptr; // celle de jouer()
    qint64 fin_ = 0;
    qint64 prevu_ = 0; // heure prévue du prochain coup, en ms
    bool finie_ = false;
    int profondeur_ = 0;
    std::string faute_;
    Bilan bilan_;
};
