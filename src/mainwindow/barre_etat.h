#pragma once

#include <QLabel>
#include <QStatusBar>
#include <array>

// Barre d'état à trois panneaux (opération, message, mention fixe).
class BarreEtat : public QStatusBar {
public:
    explicit BarreEtat(QWidget* parent);

    // Ne touche l'affichage que si le texte change : la jauge est appelée par trame.
    void panneau(int index, const QString& texte);
    QString textePanneau(int index) const;
    // Panneau 1 et repeinture immédiate quand son texte change.
    void afficherProgression(const QString& libelle, float fraction);
    void repeindre();
    // Nombre de repeintures immédiates demandées (mesure du coût de la jauge).
    long repeintures() const { return repeintures_; }

private:
    std::array<QLabel*, 3> panneaux_{};
    // Dernière jauge affichée : tant que libellé et pourcentage restent, le texte aussi.
    QString libelleJauge_;
    int64_t pourcentJauge_ = 0;
    bool jaugeAffichee_ = false;
    long repeintures_ = 0;
};
