/*
 * Builds a group box of captions paired with text fields, all at absolute pixel positions. The
 * constructor fills the group itself, while creerChampsDeFenetre is a second step that puts two
 * more pairs on a widget given by the caller. Dyn and Duree stay null until that second call, so
 * nothing may use them before it.
 */
#include "mainwindow/groupe_fichiers.h"

#include "mainwindow/controles.h"

GroupeFichiers::GroupeFichiers(QWidget* parent) : QGroupBox(QStringLiteral("Fichiers"), parent) {
    setObjectName(QStringLiteral("Fichiers"));
    // The lowest row of fields ends at 112 + 21 = 133, inside this height.
    setFixedHeight(145);
    PanneauLegende(QStringLiteral("Panel1"), QStringLiteral("Fichier \"signal\" :"),
                   {10, 15, 119, 18}, this);
    NomWave = NouveauChamp(Champ::NomWave, {136, 16, 633, 21}, this, true);
    PanneauLegende(QStringLiteral("Panel2"), QStringLiteral("Fichier \"transformé\" :"),
                   {10, 39, 119, 18}, this);
    NomTrans = NouveauChamp(Champ::NomTrans, {136, 40, 633, 21}, this, true);
    PanneauLegende(QStringLiteral("Panel3"), QStringLiteral("Taille du fichier (octets) :"),
                   {8, 63, 121, 18}, this);
    TailleFic = NouveauChamp(Champ::TailleFic, {136, 64, 145, 21}, this, true);
    PanneauLegende(QStringLiteral("Panel4"), QStringLiteral("Format audio du fichier :"),
                   {10, 87, 119, 18}, this);
    Format = NouveauChamp(Champ::Format, {136, 88, 201, 21}, this, true);
    PanneauLegende(QStringLiteral("Panel5"), QStringLiteral("Nombre de canaux :"),
                   {10, 111, 119, 18}, this);
    NbCanaux = NouveauChamp(Champ::NbCanaux, {136, 112, 89, 21}, this, true);
    PanneauLegende(QStringLiteral("Panel6"), QStringLiteral("Echantillonnage (Hz) :"),
                   {456, 63, 113, 18}, this);
    FrEch = NouveauChamp(Champ::FrEch, {576, 64, 193, 21}, this, true);
    PanneauLegende(QStringLiteral("Panel7"), QStringLiteral("Nombre d'échantillons :"),
                   {448, 87, 121, 18}, this);
    NbEch = NouveauChamp(Champ::NbEch, {576, 88, 193, 21}, this, true);
}

// The coordinates here are those of fenetre, not of the group. They line up with the group's rows
// and columns only while its top left corner is at the origin of fenetre: Dyn shares x = 576 with
// NbEch and y = 112 with NbCanaux.
void GroupeFichiers::creerChampsDeFenetre(QWidget* fenetre) {
    PanneauLegende(QStringLiteral("Panel8"), QStringLiteral("Dynamique :"), {488, 111, 81, 18},
                   fenetre)
        ->raise();
    Dyn = NouveauChamp(Champ::Dyn, {576, 112, 193, 21}, fenetre, true);
    // raise() acts among siblings, so the field rises above the group only if both have the same
    // parent.
    Dyn->raise();
    PanneauLegende(QStringLiteral("Panel9"), QStringLiteral("Durée (sec) :"), {234, 111, 79, 18},
                   fenetre)
        ->raise();
    Duree = NouveauChamp(Champ::Duree, {320, 112, 113, 21}, fenetre, true);
    Duree->raise();
}
