#pragma once

#include <QByteArray>
#include <QString>

// Les noms de fichiers passent par des QString, que Qt code et décode dans le codage des noms
// du système (UTF-8 ici). Un nom fait d'autres octets (copié d'un vieux système, d'une archive)
// ne survit pas à ce passage : Qt le remplacerait par un autre. Ces fonctions le reconnaissent
// pour le refuser clairement au lieu d'ouvrir ou de créer un autre fichier.

// Vrai si les octets d'un nom reviennent tels quels après décodage puis codage.
bool NomRepresentable(const QByteArray& octets);

// Vrai si un nom décodé porte la trace d'octets perdus (caractère de remplacement U+FFFD).
bool NomAbime(const QString& nom);

// Texte français du refus, sans point final ; nom, s'il est donné, tel que Qt l'a décodé.
QString TexteNomIllisible(const QString& nom = QString());
