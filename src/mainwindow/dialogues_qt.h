#pragma once

#include "state/dialogues.h"

#include <QPointer>
#include <QWidget>

// Boîtes modales Qt aux titres et boutons français ; boîtes de fichiers de Qt
// (pas celles du système, qui ignoreraient la traduction).
class DialoguesQt : public Dialogues {
public:
    void definirParent(QWidget* parent) { parent_ = parent; }

    void avertissement(const QString& texte) override;
    void erreur(const QString& texte) override;
    bool question(const QString& texte) override;
    std::optional<QString> ouvrirFichier(const ParametresDialogueFichier& parametres) override;
    std::optional<QString> enregistrerFichier(const ParametresDialogueFichier& parametres) override;

private:
    QPointer<QWidget> parent_;
};
