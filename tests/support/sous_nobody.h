#pragma once

// Root passe outre les droits des fichiers : un test de droits lancé par root appelle
// RelancerSousNobody() puis s'arrête. Son propre exécutable est relancé, filtré sur ce seul
// test, sous l'utilisateur nobody ; l'issue de la relance est celle du test (sauté seulement
// si nobody ne peut lancer l'exécutable, par exemple dans un dossier personnel fermé).
void RelancerSousNobody();

// Vrai si le processus est celui de root.
bool EstRoot();
