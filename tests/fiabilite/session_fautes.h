#pragma once

#include "app/programme.h"
#include "mainwindow/tsonagrix.h"
#include "results/tgraph_resultat.h"
#include "state/etat_analyse.h"
#include "support/dialogues_script.h"

#include <QStringList>
#include <memory>

// Le vrai programme, avec son dossier de travail (donc son journal) et son signal là où
// le test fabrique ses fautes ; boîtes répondues par la doublure.
struct SessionFautes {
    // Crée les deux dossiers s'il le faut et y écrit un signal stéréo de trames trames.
    SessionFautes(const QString& travail, const QString& dossierSignal, int trames = 64);

    EtatAnalyse& etat() { return programme->etat(); }
    TSonagrix& fenetre() { return programme->sonagrix(); }
    TGraphResultat& graphe() { return programme->graphResultat(); }
    QString journal() const { return travail + QStringLiteral("/Sonagrix.log"); }

    void menu(const QString& nomObjet);
    void menuGraphe(const QString& nomObjet);
    void ouvrir();
    void transformer();
    // Exporte, laisse la fenêtre de résultats se peindre, enregistre l'image.
    void exporterEtEnregistrerImage();
    // Messages du journal, chaque ligne datée privée de sa date et de son heure.
    QStringList messagesJournal() const;
    // Boîtes montrées depuis le dernier oubli, hors boîtes de fichiers, préfixées
    // « A: », « E: » ou « Q: » selon leur genre.
    QStringList boites() const;

    QString travail;
    QString wav;
    QString base; // chemin du signal sans extension
    DialoguesScript dialogues;
    std::unique_ptr<Programme> programme;
};

// Vrai si chaque ligne est un séparateur ou une ligne datée, chacune finie par CR LF.
bool JournalBienForme(const QByteArray& octets);
// Longueur en octets d'une ligne datée portant ce message (date, heure, CR LF compris).
qsizetype LongueurLigneDatee(const QString& message);
