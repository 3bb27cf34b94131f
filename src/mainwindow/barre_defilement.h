#pragma once

#include <QScrollBar>
#include <functional>

// Barre de défilement horizontale aux règles du programme : un maximum sous le
// minimum est refusé (« Propriété barre de défilement hors limites »), le pas de page
// est borné à 1…32767, et le gestionnaire de changement s'exécute aussitôt, imbriqué,
// chaque fois que le code change la position (directement ou en abaissant le maximum).
class BarreDefilement : public QScrollBar {
public:
    BarreDefilement(const QString& nomObjet, QWidget* parent);

    void definirMinimum(int minimum);
    void definirMaximum(int maximum);
    void definirPosition(int position);
    void definirPasPage(int pas);

    std::function<void()> surChangement;
    std::function<void(const std::function<void()>&)> envelopper;

private:
    // Applique un réglage sans signal, puis lance le gestionnaire si la position a bougé.
    void regler(const std::function<void()>& reglage);
};
