#include "state/journal.h"

#include "state/etat_analyse.h"

void CreerTrace(EtatAnalyse&) {}
void EcrireTrace(const EtatAnalyse&, const QString&, bool) {}
