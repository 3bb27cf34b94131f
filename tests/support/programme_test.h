#pragma once

#include "app/programme.h"
#include "mainwindow/tsonagrix.h"
#include "results/tgraph_resultat.h"
#include "state/etat_analyse.h"
#include "support/dialogues_script.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Le vrai programme, dans un dossier de travail temporaire, avec ses boîtes
// répondues par la doublure et des réglages régionaux français.
struct ProgrammeTest {
    ProgrammeTest();

    EtatAnalyse& etat() { return programme->etat(); }
    TSonagrix& fenetre() { return programme->sonagrix(); }
    QString dossier() const { return repertoire.path(); }
    // Lignes du journal, décodées de Windows-1252, sans les CR LF.
    QStringList journal() const;
    // Messages du journal : chaque ligne datée privée de sa date et de son heure.
    QStringList messagesJournal() const;
    // Déclenche une entrée de menu par son nom d'objet.
    void menu(const QString& nomObjet);

    QTemporaryDir repertoire;
    DialoguesScript dialogues;
    std::unique_ptr<Programme> programme;
};
