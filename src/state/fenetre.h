#pragma once

#include <QString>

class CommandesProgramme;
class Dialogues;

// Champs texte de la fenêtre principale que lisent ou écrivent les commandes, dans l'ordre de
// leur table (state/table_champs.h), qui dit tout le reste de chacun.
enum class Champ {
    NomWave,
    NomTrans,
    TailleFic,
    Format,
    NbCanaux,
    FrEch,
    NbEch,
    Dyn,
    Duree,
    Ana1,
    Expo,
    AnaLong,
    AnaFin,
    PremierPoint,
    DernierPoint,
    PremFreq,
    DernFreq,
    Nombre // toujours le dernier : un champ s'ajoute avant, et dans la table
};

// Ce que les commandes demandent à la fenêtre principale. TSonagrix la réalise ;
// les commandes se lisent ainsi de haut en bas comme leurs étapes.
class Fenetre {
public:
    virtual ~Fenetre() = default;

    virtual Dialogues& dialogues() = 0;

    // Barre d'état : panneau 0 (opération), 1 (message) ; le texte remplace le précédent.
    virtual void panneau(int index, const QString& texte) = 0;
    // Jauge de progression du panneau 1 : premier et dernier états de chaque boucle peints,
    // les autres au rythme de l'écran.
    virtual void afficherProgression(const QString& libelle, float fraction) = 0;
    // Faux pour une fenêtre sans jauge : une boucle longue s'épargne alors un appel par tour.
    virtual bool montreProgression() const { return true; }
    // Fin d'une boucle de progression : son dernier état reste à l'écran.
    virtual void terminerProgression() {}
    // Repeint la barre d'état tout de suite.
    virtual void repeindreBarreEtat() = 0;

    virtual QString texteChamp(Champ champ) const = 0;
    // Un texte différent déclenche aussitôt, imbriqué, le gestionnaire de changement du champ.
    virtual void definirTexteChamp(Champ champ, const QString& texte) = 0;

    // Vrai si le texte n'a que des chiffres décimaux ; sinon avertit et rend faux.
    virtual bool entierValide(const QString& texte) = 0;

    // Vues : temporelle, fréquentielle, effacement des quatre boîtes fréquentielles.
    virtual void tracerTemps() = 0;
    virtual void tracerTFR() = 0;
    virtual void effacerVuesFrequence() = 0;

    // Pas de page des deux barres de défilement (borné à 1…32767).
    virtual void definirPasPage(int pas) = 0;
    // ScrollBar2 : minimum, puis maximum, puis position ; chaque changement de position
    // exécute son gestionnaire.
    virtual void definirBarreFrequence(int minimum, int maximum, int position) = 0;

    // Commandes d'autres sous-systèmes, exécutées comme depuis leur entrée de menu ; la fin
    // de l'application (terminer) vient après l'événement en cours.
    virtual CommandesProgramme& commandes() = 0;
};
