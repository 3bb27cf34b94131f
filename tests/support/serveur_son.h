#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

// Serveur PulseAudio privé du processus de test : son propre dossier d'exécution
// (XDG_RUNTIME_DIR et HOME temporaires), un puits nul « nul » en 16 bits stéréo à
// FrequencePuits Hz, joint par PULSE_SERVER. Aucun autre serveur son n'est touché. Démarré
// au premier appel, arrêté à la sortie du processus, et tué avec lui s'il meurt.
// Chaque test lancé par CTest est son propre processus, donc a son propre serveur : deux
// tests en parallèle ne s'entendent pas.
class ServeurSonPrive {
public:
    static constexpr int FrequencePuits = 8000;
    static constexpr int VoiesPuits = 2;

    // Le serveur du processus, démarré s'il ne l'est pas ; nullptr (et la raison dans
    // erreur) s'il n'a pu l'être.
    static ServeurSonPrive* demarrer(QString* erreur = nullptr);

    QString adresse() const; // « unix:… », la valeur de PULSE_SERVER
    ~ServeurSonPrive();

private:
    ServeurSonPrive() = default;
    QTemporaryDir dossier_;
    QProcess processus_;
};

// Enregistrement du moniteur du puits nul par parec (latence de 10 ms : sans elle le début
// se perd), en 16 bits stéréo à la fréquence du puits.
class EnregistrementMoniteur {
public:
    explicit EnregistrementMoniteur(const ServeurSonPrive& serveur);
    ~EnregistrementMoniteur();
    bool demarre() const { return demarre_; }
    // Arrête parec et rend les échantillons entrelacés (gauche, droite…).
    std::vector<int16_t> arreter();

private:
    QProcess parec_;
    QByteArray octets_;
    bool demarre_ = false;
};

// Décalage de reference dans enregistre qui maximise la corrélation croisée (produit
// scalaire des échantillons d'un canal), cherché sur tout l'enregistrement.
int64_t AlignementParCorrelation(const std::vector<int16_t>& enregistre, int voies, int canal,
                                 const std::vector<int32_t>& reference);
