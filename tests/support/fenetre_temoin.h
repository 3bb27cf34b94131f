/*
 * Records what the program shows, then lets the real window act on it. The class is both Fenetre
 * and Dialogues, and dialogues() returns the object itself, so message boxes requested through the
 * window are recorded too. They share one list with the panel texts, which keeps their relative
 * order. Progress and frequency clearings go to counters and last values instead, while file
 * dialogs and the remaining calls are forwarded without a trace.
 */
#pragma once

#include "state/dialogues.h"
#include "state/fenetre.h"

#include <QString>
#include <QStringList>

// Témoin posé devant la vraie fenêtre : chaque appel lui est transmis, et chaque texte de
// panneau et chaque boîte est noté, dans l'ordre, dans un seul fil.
class FenetreTemoin : public Fenetre, public Dialogues {
public:
    // Only a reference is kept, so the real window must outlive this object.
    explicit FenetreTemoin(Fenetre& reelle) : reelle_(reelle) {}

    QStringList evenements; // « 0|texte », « 1|texte », « avertissement|texte »…
    int progressions = 0;
    // Negative until a first progress arrives, which tells that state apart from a fraction of 0.
    float derniereFraction = -1;
    QString dernierLibelle;
    int effacementsFrequence = 0;

    QStringList boites() const {
        QStringList b;
        for (const QString& e : evenements) {
            // Boxes are recognised by exclusion: an entry without the prefix of panel 0 or 1
            // counts as one. The kind stays in the returned text, as in « erreur|texte ».
            if (!e.startsWith(QLatin1String("0|")) && !e.startsWith(QLatin1String("1|"))) {
                b << e;
            }
        }
        return b;
    }
    QStringList panneau(int index) const {
        QStringList p;
        const QString prefixe = QString::number(index) + QLatin1Char('|');
        for (const QString& e : evenements) {
            if (e.startsWith(prefixe)) {
                // Drops one digit and the bar, so the index must have a single digit: « 1|abc »
                // gives « abc ».
                p << e.mid(2);
            }
        }
        return p;
    }
    QString dernierPanneau1() const {
        const QStringList p = panneau(1);
        // An empty result means either that panel 1 received nothing or that its last text was
        // empty.
        return p.isEmpty() ? QString() : p.last();
    }

    // Fenetre
    Dialogues& dialogues() override { return *this; }
    void panneau(int index, const QString& texte) override {
        evenements << QString::number(index) + QLatin1Char('|') + texte;
        reelle_.panneau(index, texte);
    }
    void afficherProgression(const QString& libelle, float fraction) override {
        ++progressions;
        dernierLibelle = libelle;
        derniereFraction = fraction;
        reelle_.afficherProgression(libelle, fraction);
    }
    void repeindreBarreEtat() override { reelle_.repeindreBarreEtat(); }
    QString texteChamp(Champ champ) const override { return reelle_.texteChamp(champ); }
    void definirTexteChamp(Champ champ, const QString& texte) override {
        reelle_.definirTexteChamp(champ, texte);
    }
    bool entierValide(const QString& texte) override { return reelle_.entierValide(texte); }
    void tracerTemps() override { reelle_.tracerTemps(); }
    void tracerTFR() override { reelle_.tracerTFR(); }
    void effacerVuesFrequence() override {
        ++effacementsFrequence;
        reelle_.effacerVuesFrequence();
    }
    void definirPasPage(int pas) override { reelle_.definirPasPage(pas); }
    void definirBarreFrequence(int minimum, int maximum, int position) override {
        reelle_.definirBarreFrequence(minimum, maximum, position);
    }
    CommandesProgramme& commandes() override { return reelle_.commandes(); }

    // Dialogues
    void avertissement(const QString& texte) override {
        // Noted before forwarding, so anything recorded while the real box is open comes after its
        // entry.
        evenements << QStringLiteral("avertissement|") + texte;
        reelle_.dialogues().avertissement(texte);
    }
    void erreur(const QString& texte) override {
        evenements << QStringLiteral("erreur|") + texte;
        reelle_.dialogues().erreur(texte);
    }
    bool question(const QString& texte) override {
        evenements << QStringLiteral("question|") + texte;
        return reelle_.dialogues().question(texte);
    }
    std::optional<QString> ouvrirFichier(const ParametresDialogueFichier& p) override {
        return reelle_.dialogues().ouvrirFichier(p);
    }
    std::optional<QString> enregistrerFichier(const ParametresDialogueFichier& p) override {
        return reelle_.dialogues().enregistrerFichier(p);
    }

private:
    Fenetre& reelle_;
};
