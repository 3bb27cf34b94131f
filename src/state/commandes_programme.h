#pragma once

// Commandes qui vivent dans des dossiers plus hauts (résultats, application), déclenchées par
// les menus de la fenêtre principale comme par les commandes des sous-systèmes (à travers
// Fenetre::commandes()) : l'assemblage du programme les réalise et les donne à la fenêtre dès
// sa construction, si bien qu'aucune n'est jamais absente.
class CommandesProgramme {
public:
    virtual ~CommandesProgramme() = default;

    virtual void enregistrer() = 0;         // « Enregistrer &transformée (*.csv) »
    virtual void enregistrerSous() = 0;     // « Enregistrer trans&formée sous... »
    virtual void exporterBmp() = 0;         // « E&xporter BMP »
    virtual void quitter() = 0;             // « &Quitter »
    virtual void montrerResultats() = 0;    // montre la fenêtre de résultats
    virtual void actualiserResultats() = 0; // la repeint si elle est montrée
    virtual void terminer() = 0;            // fin de l'application
    virtual void indexAide() = 0;           // « Index de l'aide »
    virtual void sommaireAide() = 0;        // « Sommaire de l'aide »
    virtual void aideContextuelle() = 0;    // touche F1
    virtual void montrerSonagramme() = 0;   // « &Sonagramme »
    // Après chaque commande d'ouverture, réussie ou non : les vues du signal suivent.
    virtual void signalOuvert() = 0;
    // Après chaque tracé de la vue temporelle (défilement, intervalle, ouverture).
    virtual void vueTemporelleTracee() = 0;
    virtual void ecouterIntervalle() = 0; // « É&couter l'intervalle »
    virtual void ecouterSignal() = 0;     // « Écouter le &signal »
    virtual void arreterEcoute() = 0;     // « &Arrêter l'écoute »
};
