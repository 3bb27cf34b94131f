/*
 * Resets the session's starting fields and fills the cosine table that PhaseParTable later scans.
 */
#include "fourier/etat_depart.h"

#include "fourier/phase_table.h"
#include "state/etat_analyse.h"

void PreparerEtatDepart(EtatAnalyse& etat, const ReglagesRegionaux& reglages) {
    etat.Reglages = reglages;
    etat.EcrasementAccepte = false;
    etat.TransformeeSauvee = true;
    etat.DebutVue = 0;
    RemplirTableCos(etat.TableCos);
}
