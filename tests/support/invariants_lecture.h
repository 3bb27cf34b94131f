#pragma once

#include "state/etat_analyse.h"

#include <QString>

// Ce que tout chargement doit laisser dans l'état, quels que soient les octets du fichier :
// le reste du programme s'y fie sans revérifier. Partagé par le fuzzeur du lecteur et par le
// test qui rejoue ses trouvailles.
struct IssueLecture {
    bool volumeCalcule = false; // SuiviLecture::volumeCalcule de la lecture
    bool terminee = false;      // LireWave est revenu sans erreur de lecture
};

// Texte de l'invariant violé, vide si tout tient.
inline QString InvariantViole(const EtatAnalyse& etat, const IssueLecture& issue) {
    if (etat.NbPoints > EtatAnalyse::CapaciteTrames) {
        return QStringLiteral("NbPoints au-delà de la capacité : %1").arg(etat.NbPoints);
    }
    if (etat.Max1 < 0 || etat.Max2 < 0) {
        return QStringLiteral("maximum négatif : %1, %2").arg(etat.Max1).arg(etat.Max2);
    }
    // Une erreur de lecture avant le calcul du volume laisse SignalValide tel que l'en-tête lu
    // jusque-là l'a fait, avec les faits des étapes non atteintes inchangés.
    if (issue.volumeCalcule && etat.SignalValide) {
        if (etat.NbVoies != 1 && etat.NbVoies != 2) {
            return QStringLiteral("signal valide avec %1 canaux").arg(etat.NbVoies);
        }
        if (etat.NbPoints < 1) {
            return QStringLiteral("signal valide avec %1 trames").arg(etat.NbPoints);
        }
        if (etat.FreqEchant == 0) {
            return QStringLiteral("signal valide de fréquence nulle");
        }
    }
    if (issue.terminee) {
        const int32_t attendue = etat.Max1 > etat.Max2 ? etat.Max1 : etat.Max2;
        if (etat.Crete != attendue || etat.Crete < 0) {
            return QStringLiteral("crête %1 pour les maxima %2 et %3")
                .arg(etat.Crete)
                .arg(etat.Max1)
                .arg(etat.Max2);
        }
        if (etat.NbVoies != 2 && etat.Max2 != 0) {
            return QStringLiteral("maximum du canal 2 non nul pour %1 canaux").arg(etat.NbVoies);
        }
    }
    return {};
}
