/*
 * Copies six field texts out of the main window; the order of the initialisers must match the
 * members of TextesResultat.
 */
#include "rendu/textes_resultat.h"

#include "state/fenetre.h"

TextesResultat TextesDesChamps(const Fenetre& fenetre) {
    return {fenetre.texteChamp(Champ::NomWave),  fenetre.texteChamp(Champ::Ana1),
            fenetre.texteChamp(Champ::AnaLong),  fenetre.texteChamp(Champ::FrEch),
            fenetre.texteChamp(Champ::NbCanaux), fenetre.texteChamp(Champ::Dyn)};
}
