#pragma once

#include <QMainWindow>

struct EtatAnalyse;
class Dialogues;
class Fenetre;

// Fenêtre « Résultats graphiques », créée cachée au démarrage.
class TGraphResultat : public QMainWindow {
public:
    TGraphResultat(EtatAnalyse& etat, Fenetre& principale);

private:
    EtatAnalyse& etat_;
    Fenetre& principale_;
};
