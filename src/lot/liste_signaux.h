#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Les chemins d'un fichier liste, un par ligne (fin de ligne LF ou CR LF, lignes vides
// ou de blancs ignorées), gardés comme leurs octets (NomDesOctets) ; « - » lit l'entrée
// standard. En cas d'échec, rend rien et le texte français de l'erreur.
std::optional<QStringList> LireListeSignaux(const QString& chemin, QString& erreur);
