#pragma once

#include <QString>
#include <QStringList>

// Ce que demande la ligne de commande de sonagrix, lue avant toute fenêtre :
// --aide et --version répondent sans affichage graphique.
struct LigneCommande {
    enum class Action { Lancer, Aide, Version, Refus };
    Action action = Action::Lancer;
    QString chemin; // Lancer : fichier ouvert au démarrage, en chemin absolu ; vide : aucun
    QString erreur; // Refus : message en français
};

// Codes de sortie du programme fenêtré, hors affichage absent.
inline constexpr int SonagrixReussi = 0;
inline constexpr int SonagrixArgumentsRefuses = 2;

// Arguments sans le nom du programme ; un chemin relatif l'est au dossier courant.
LigneCommande LireLigneCommande(const QStringList& arguments);

QString UsageSonagrix();
// « programme 1.02 » suivi d'une ligne qui dit ce qu'est l'outil.
QString TexteVersion(const QString& programme);

// Affiche l'aide, la version ou le refus et rend le code de sortie.
int RepondreSansFenetre(const LigneCommande& ligne);
