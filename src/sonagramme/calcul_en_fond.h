// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sonagramme/calcul_sonagramme.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

struct EtatAnalyse;

// Calcul d'un sonagramme hors du fil de l'interface, sur une copie des échantillons : l'état
// peut changer pendant ce temps. Le résultat (ou le texte d'un échec) revient dans le fil de
// contexte par sa boucle d'événements ; un calcul annulé ou remplacé ne rend rien.
class CalculEnFond {
public:
    using Fin = std::function<void(std::shared_ptr<Sonagramme>)>;
    using Echec = std::function<void(const QString&)>;

    explicit CalculEnFond(QObject& contexte) : contexte_(contexte) {}
    ~CalculEnFond() { annuler(); }
    CalculEnFond(const CalculEnFond&) = delete;
    CalculEnFond& operator=(const CalculEnFond&) = delete;

    // Annule le calcul en cours puis lance celui du signal de l'état.
    void lancer(const EtatAnalyse& etat, const ReglagesSonagramme& reglages, Fin fin, Echec echec);
    // Demande l'arrêt et attend la fin du fil (au plus une poignée de trames).
    void annuler();

    bool enCours() const { return travail_ != nullptr; }
    // Part des trames faites, de 0 à 1.
    double fraction() const;

private:
    struct Travail;
    QObject& contexte_;
    std::shared_ptr<Travail> travail_;
    std::thread fil_;
    uint64_t generation_ = 0;
};
