#pragma once

#include <QLabel>
#include <QStatusBar>
#include <array>
#include <chrono>
#include <functional>

// Barre d'état à trois panneaux (opération, message, mention fixe).
class BarreEtat : public QStatusBar {
public:
    // Temps écoulé d'une horloge monotone ; les tests en injectent une à la main.
    using Horloge = std::function<std::chrono::nanoseconds()>;
    // Une image d'un écran à 60 Hz : la jauge n'est pas repeinte plus souvent.
    static constexpr std::chrono::nanoseconds IntervalleJauge = std::chrono::milliseconds(16);

    explicit BarreEtat(QWidget* parent, Horloge horloge = {});
    void definirHorloge(Horloge horloge) { horloge_ = std::move(horloge); }

    // Ne touche l'affichage que si le texte change : la jauge est appelée par trame.
    void panneau(int index, const QString& texte);
    QString textePanneau(int index) const;
    // Panneau 1. Le premier état d'une boucle est peint aussitôt, les suivants au plus une
    // fois par intervalle ; un état non encore peint l'est dès que l'intervalle est passé,
    // à la fin de la boucle et avant d'être remplacé. Appelée à chaque trame : tant que la
    // fraction reste dans l'intervalle du pourcentage affiché, sous le même libellé, rien ne
    // change.
    void afficherProgression(const QString& libelle, float fraction) {
        const auto f = static_cast<double>(fraction);
        if (f > basRapide_ && f < hautRapide_ && libelle.constData() == libelleJauge_.constData()) {
            if (jaugeEnAttente_ && --appelsAvantHorloge_ <= 0) {
                attendreHorloge();
            }
            return;
        }
        changerProgression(libelle, fraction);
    }
    // Fin d'une boucle de progression : son dernier état est peint s'il ne l'est pas.
    void terminerProgression();
    void repeindre();
    // Nombre de repeintures immédiates demandées (mesure du coût de la jauge).
    long repeintures() const { return repeintures_; }

private:
    void changerProgression(const QString& libelle, float fraction);
    void attendreHorloge();
    void peindreJaugeEnAttente();
    void oublierJauge() {
        jaugeAffichee_ = false;
        basRapide_ = 1.0;
        hautRapide_ = 0.0;
    }

    Horloge horloge_;
    std::array<QLabel*, 3> panneaux_{};
    // Dernière jauge affichée : tant que libellé et pourcentage restent, le texte aussi.
    QString libelleJauge_;
    int64_t pourcentJauge_ = 0;
    bool jaugeAffichee_ = false;
    // Intervalle ouvert des fractions qui gardent le texte affiché (vide sans jauge).
    double basRapide_ = 1.0;
    double hautRapide_ = 0.0;
    // Texte de jauge posé mais pas encore peint, instant de la dernière peinture.
    bool jaugeEnAttente_ = false;
    int appelsAvantHorloge_ = 0;
    std::chrono::nanoseconds dernierePeinture_{};
    long repeintures_ = 0;
};
