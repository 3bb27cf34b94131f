#pragma once

#include <QString>
#include <cstdint>

struct EtatAnalyse;
class Fenetre;

// Lit le fichier WAVE canonique chemin dans l'état : faits de l'en-tête, champs de la
// fenêtre, textes de la barre d'état, échantillons, maxima et crête ; décide SignalValide.
// Précondition : SignalValide est faux. Une erreur de lecture (ouverture, fin de fichier
// atteinte trop tôt) lève ErreurSignalee et laisse l'état de la dernière étape atteinte ;
// le fichier est refermé dans tous les cas.
void LireWave(const QString& chemin, EtatAnalyse& etat, Fenetre& fenetre);

// Étapes franchies par une lecture, connues même quand une erreur l'interrompt.
struct SuiviLecture {
    bool volumeCalcule = false;    // trames comptées et durée déterminée : reste le décodage
    int64_t octetsObtenus = 0;     // octets lus du fichier, erreur comprise
    bool longueurInconnue = false; // tailles de l'en-tête laissées par une écriture en flux
};
// La même lecture, suivie.
void LireWave(const QString& chemin, EtatAnalyse& etat, Fenetre& fenetre, SuiviLecture& suivi);
