#pragma once

#include <QCommandLineParser>
#include <QString>

// Vrai si l'analyseur, qui vient de lire le seul argument donné, n'y a vu qu'une option
// écrite exactement -x ou --nom : Qt admet aussi --x, -xx, -nom ou --nom=valeur, que les
// deux programmes refusent.
bool OptionEcriteExactement(const QCommandLineParser& analyseur, const QString& argument);
