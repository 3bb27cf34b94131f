#pragma once

#include <QByteArray>
#include <QString>

// Un nom de fichier est une suite d'octets ; Qt le tient en QString décodée en UTF-8 et perd
// tout octet qui n'appartient pas à une suite UTF-8 valide (nom copié d'un vieux système, d'une
// archive). Pour le garder de bout en bout, chaque octet de ce genre est porté dans la QString
// par un demi-codet isolé U+DC80 à U+DCFF (U+DC00 + l'octet), comme l'échappement de Python :
// nom de base, suffixes et dossiers de sortie se calculent alors sur la QString telle quelle,
// et le nom revient à ses octets exacts au moment d'ouvrir, de créer ou de lier.

// Le nom porté par ces octets ; pour des octets en UTF-8, le même que QFile::decodeName.
QString NomDesOctets(const QByteArray& octets);

// Les octets de ce nom : ceux d'où NomDesOctets l'a tiré ; pour un nom sans octet porté, les
// mêmes que QFile::encodeName. Tout ce qui touche au système de fichiers passe par ici.
QByteArray OctetsDuNom(const QString& nom);

// Vrai si le nom porte au moins un octet qui n'est pas de l'UTF-8.
bool PorteDesOctetsBruts(const QString& nom);

// Le nom à montrer (messages, journal, champs, image) : chaque octet porté devient U+FFFD.
QString NomAffichable(const QString& nom);

// Vrai si un nom décodé par Qt porte la trace d'octets perdus (caractère de remplacement
// U+FFFD) : un nom rendu par la boîte de fichiers ou par un dépôt, qui ne sait pas les porter.
bool NomAbime(const QString& nom);

// Texte français du refus d'un nom abîmé par Qt, sans point final.
QString TexteNomIllisible();
