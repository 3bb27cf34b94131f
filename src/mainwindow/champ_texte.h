#pragma once

#include "mainwindow/repetition_clavier.h"

#include <QLineEdit>
#include <functional>

// Champ de saisie dont le gestionnaire de changement s'exécute aussitôt, imbriqué,
// quand le code lui donne un texte différent (et jamais pour le même texte).
// Le changement fait par le code appelle le gestionnaire directement : une erreur
// remonte alors à la commande qui a fixé le texte, comme un appel ordinaire.
// La frappe de l'utilisateur passe par le signal et par le rapport général d'erreurs ;
// une touche tenue quand une boîte s'ouvre ne se répète plus dans le champ.
class ChampTexte : public QLineEdit {
public:
    ChampTexte(const QString& nomObjet, const QString& texteInitial, QWidget* parent);

    void definirTexte(const QString& texte);

    std::function<void()> surChangement;
    std::function<void()> surClic;
    // Enveloppe des entrées appelées par Qt (rapport général d'erreurs).
    std::function<void(const std::function<void()>&)> envelopper;

protected:
    bool event(QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    void lancer(const std::function<void()>& gestionnaire);

    RepetitionClavier repetition_;
};
