/*
 * Stands in for both the window and its dialogues, and records what its caller does instead of
 * showing it. Panel texts and message boxes go into one list as prefixed strings, from which
 * boites and panneau pick out their share, so the order between the two kinds is kept. Progress
 * calls and frequency view clearings are counted apart, and field texts live in a map.
 */
#pragma once

#include "state/dialogues.h"
#include "state/fenetre.h"

#include <QString>
#include <QStringList>
#include <map>

// Témoin des appels du lecteur à la fenêtre : chaque texte de panneau et chaque boîte,
// dans l'ordre, dans un seul fil ; les champs gardent leur dernier texte.
class FenetreTemoin : public Fenetre, public Dialogues {
public:
    QStringList evenements; // « 0|texte », « 1|texte », « avertissement|texte »…
    std::map<Champ, QString> champs;
    int progressions = 0;
    // Stays at -1 until the first progress call, which tells "not called" from a fraction of 0.
    float derniereFraction = -1;
    QString dernierLibelle;
    int effacementsFrequence = 0;

    // Takes whatever lacks the prefix of panel 0 or 1, so the kind stays in front: "erreur|texte"
    // is returned whole.
    QStringList boites() const {
        QStringList b;
        for (const QString& e : evenements) {
            if (!e.startsWith(QLatin1String("0|")) && !e.startsWith(QLatin1String("1|"))) {
                b << e;
            }
        }
        return b;
    }
    // Returns the texts without their prefix: "1|prêt" gives "prêt". Cutting two characters
    // supposes an index of one digit.
    QStringList panneau(int index) const {
        QStringList p;
        const QString prefixe = QString::number(index) + QLatin1Char('|');
        for (const QString& e : evenements) {
            if (e.startsWith(prefixe)) {
                p << e.mid(2);
            }
        }
        return p;
    }
    QString dernierPanneau1() const {
        const QStringList p = panneau(1);
        // The test for an empty list comes first because last() needs at least one element.
        return p.isEmpty() ? QString() : p.last();
    }

    // Fenetre
    Dialogues& dialogues() override { return *this; }
    void panneau(int index, const QString& texte) override {
        evenements << QString::number(index) + QLatin1Char('|') + texte;
    }
    // Leaves no event, so a long read does not fill the list; the last label and fraction replace
    // the earlier ones.
    void afficherProgression(const QString& libelle, float fraction) override {
        ++progressions;
        dernierLibelle = libelle;
        derniereFraction = fraction;
    }
    void repeindreBarreEtat() override {}
    QString texteChamp(Champ champ) const override {
        // find leaves the map as it is, and a field that was never set reads as a null string.
        const auto it = champs.find(champ);
        return it == champs.end() ? QString() : it->second;
    }
    void definirTexteChamp(Champ champ, const QString& texte) override { champs[champ] = texte; }
    bool entierValide(const QString&) override { return true; }
    void tracerTemps() override {}
    void tracerTFR() override {}
    void effacerVuesFrequence() override { ++effacementsFrequence; }
    void definirPasPage(int) override {}
    void definirBarreFrequence(int, int, int) override {}
    void enregistrerTransformee() override {}
    void enregistrerTransformeeSous() override {}
    void montrerFenetreResultats() override {}
    void quitterApplication() override {}

    // Dialogues
    void avertissement(const QString& texte) override {
        evenements << QStringLiteral("avertissement|") + texte;
    }
    void erreur(const QString& texte) override { evenements << QStringLiteral("erreur|") + texte; }
    bool question(const QString& texte) override {
        evenements << QStringLiteral("question|") + texte;
        // The answer is always no, so a caller's "yes" branch is not reached through this class.
        return false;
    }
    // An empty optional means that no path was chosen; the request leaves no event.
    std::optional<QString> ouvrirFichier(const ParametresDialogueFichier&) override { return {}; }
    std::optional<QString> enregistrerFichier(const ParametresDialogueFichier&) override {
        return {};
    }
};
