#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdio>

// Texte de la ligne d'avancement : « 120/1000 signaux, 350 signaux/s, reste 3 s ».
QString TexteProgression(std::size_t faits, std::size_t total, double secondes);

// Ligne d'avancement récrite sur place, seulement quand le flux est un terminal.
class ProgressionLot {
public:
    explicit ProgressionLot(std::FILE* flux);

    bool active() const { return actif_; }
    // Récrit la ligne, au plus dix fois par seconde, et toujours au dernier signal.
    void avancer(std::size_t faits, std::size_t total);
    // Efface la ligne avant un message, qui s'écrit alors sur une ligne propre.
    void effacer();

private:
    std::FILE* flux_;
    bool actif_;
    bool affichee_ = false;
    std::chrono::steady_clock::time_point debut_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point derniere_{};
};
