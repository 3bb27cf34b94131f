#pragma once

#include <QString>
#include <optional>

// Où vont les sorties d'un signal avec --dossier : DOSSIER/<nom de base>, ou, avec
// --arborescence RACINE, DOSSIER/<dossier du signal relatif à RACINE>/<nom de base>.
class PlanSorties {
public:
    PlanSorties(QString dossier, std::optional<QString> racine);

    // Le sous-dossier de la sortie (vide sans arborescence, ou pour un signal posé dans la
    // racine même) ; rien si le signal n'est pas sous la racine.
    std::optional<QString> sousDossier(const QString& signal) const;
    // Chemin des sorties, sans extension.
    QString base(const QString& sousDossier, const QString& signal) const;
    // Ce qui distingue les sorties de deux signaux : sous-dossier et nom de base.
    static QString cle(const QString& sousDossier, const QString& signal);

private:
    QString dossier_;
    std::optional<QString> racine_;
};

// Message du refus d'un signal qui n'est pas sous la racine de --arborescence.
QString TexteHorsRacine(const QString& racine);

// Nom de fichier du nom de base d'un signal : ce qui suit le dernier « / ».
QString NomDeBase(const QString& signal);
