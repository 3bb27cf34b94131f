#pragma once

#include <QByteArray>
#include <QString>

// Texte en octets Windows-1252 (é → E9) ; un caractère absent de ce jeu devient « ? ».
QByteArray EnWindows1252(const QString& texte);
