#pragma once

#include "fourier/saisie_intervalle.h"
#include "state/dialogues.h"
#include "state/fenetre_sans_ecran.h"

#include <QMap>
#include <QStringList>

struct EtatAnalyse;

// Le texte d'une boîte sans ce qui parle de son bouton (« Cliquez sur OK. »…) : sur l'erreur
// standard du lot, il n'y a pas de bouton.
QString SansBoutons(const QString& texte);

// Boîtes du traitement par lot : rien n'est demandé, chaque message est gardé pour
// l'erreur standard ; aucune question n'est posée (réponse Non), aucun fichier choisi.
class DialoguesLot : public Dialogues {
public:
    void avertissement(const QString& texte) override { messages << SansBoutons(texte); }
    void erreur(const QString& texte) override { messages << SansBoutons(texte); }
    bool question(const QString&) override { return false; }
    std::optional<QString> ouvrirFichier(const ParametresDialogueFichier&) override {
        return std::nullopt;
    }
    std::optional<QString> enregistrerFichier(const ParametresDialogueFichier&) override {
        return std::nullopt;
    }

    QStringList messages;
};

// Fenêtre sans écran pour sonagrix-lot : les mêmes commandes que la fenêtre principale
// (ouverture, saisie de l'intervalle, transformée) y écrivent leurs champs, partis des textes
// de départ de la fenêtre ; panneaux et tracés ne montrent rien. Les gestionnaires d'Ana1 et
// d'Expo s'exécutent comme dans la fenêtre, imbriqués, quand leur texte change.
class FenetreLot : public FenetreSansEcran {
public:
    explicit FenetreLot(EtatAnalyse& etat);

    Dialogues& dialogues() override { return dialogues_; }
    void panneau(int, const QString&) override {}
    QString texteChamp(Champ champ) const override { return champs_.value(champ); }
    void definirTexteChamp(Champ champ, const QString& texte) override;
    bool entierValide(const QString& texte) override;

    // Donne au champ le texte voulu, comme une frappe, et rend l'issue de son gestionnaire ;
    // un texte inchangé ne déclenche rien et reste retenu.
    IssueSaisie saisir(Champ champ, const QString& texte);
    QStringList& messages() { return dialogues_.messages; }

private:
    EtatAnalyse& etat_;
    DialoguesLot dialogues_;
    QMap<Champ, QString> champs_;
    IssueSaisie issue_; // celle du dernier gestionnaire revenu : le plus extérieur
};
