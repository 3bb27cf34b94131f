#pragma once

#include <QByteArray>
#include <QString>

// Texte en octets Windows-1252 (é → E9) ; un caractère absent de ce jeu devient « ? ».
QByteArray EnWindows1252(const QString& texte);
// Octets Windows-1252 en texte ; un octet que ce jeu n'attribue pas devient « ? ».
QString DepuisWindows1252(const QByteArray& octets);
