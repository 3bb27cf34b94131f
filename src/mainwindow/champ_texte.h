#pragma once

#include "mainwindow/repetition_clavier.h"

#include <QLineEdit>

// Champ de saisie qui émet change() quand son texte change : frappe de l'utilisateur, ou texte
// différent donné par le code (jamais pour le même texte). Dans ce second cas, les
// gestionnaires s'exécutent aussitôt, imbriqués, et une erreur remonte à la commande qui a
// fixé le texte, comme un appel ordinaire (EmettreCommeUnAppel). Une touche tenue quand une
// boîte s'ouvre ne se répète plus dans le champ.
class ChampTexte : public QLineEdit {
    Q_OBJECT

public:
    ChampTexte(const QString& nomObjet, const QString& texteInitial, QWidget* parent);

    // Un nom qui porte des octets bruts (voir common/nom_systeme.h) s'y montre avec U+FFFD,
    // mais texte() le rend tel qu'il a été donné tant que l'utilisateur ne l'a pas changé.
    void definirTexte(const QString& texte);
    QString texte() const;

signals:
    void change();
    void clic(); // bouton gauche

protected:
    bool event(QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    RepetitionClavier repetition_;
    QString porte_; // dernier texte donné qui portait des octets bruts, ou vide
};
