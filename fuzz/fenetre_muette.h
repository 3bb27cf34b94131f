#pragma once

#include "state/dialogues.h"
#include "state/fenetre_sans_ecran.h"

#include <QString>

// Fenêtre et boîtes qui ne font rien, pour le fuzzeur du lecteur : elles piègent seulement une
// progression hors de ]0, 1].
class FenetreMuette : public FenetreSansEcran, public Dialogues {
public:
    // Fenetre
    Dialogues& dialogues() override { return *this; }
    void panneau(int, const QString&) override {}
    void afficherProgression(const QString&, float fraction) override {
        if (!(fraction > 0.0F && fraction <= 1.0F)) {
            __builtin_trap();
        }
    }
    QString texteChamp(Champ) const override { return {}; }
    void definirTexteChamp(Champ, const QString&) override {}
    bool entierValide(const QString&) override { return true; }

    // Dialogues
    void avertissement(const QString&) override {}
    void erreur(const QString&) override {}
    bool question(const QString&) override { return false; }
    std::optional<QString> ouvrirFichier(const ParametresDialogueFichier&) override { return {}; }
    std::optional<QString> enregistrerFichier(const ParametresDialogueFichier&) override {
        return {};
    }
};
