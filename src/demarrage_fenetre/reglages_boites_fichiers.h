#pragma once

#include <QString>

// Les boîtes de fichiers de Qt écrivent leur état (dossier visité, vue, barre latérale) à leur
// destruction dans le fichier de réglages « QtProject » de l'utilisateur, sous un verrou que
// partagent tous ses programmes Qt : tant qu'un autre processus vivant le tient, le fil de
// l'interface dort dans cette attente (jusqu'à 30 s, le délai où Qt juge un verrou périmé),
// sans peindre ni répondre. Les réglages Qt de ce processus sont donc dirigés vers un chemin où
// rien ne peut être créé : ils ne sont ni lus ni écrits, et la boîte d'ouverture part toujours
// du dossier de lancement. Rend ce chemin (le même à chaque appel).
QString IsolerReglagesDesBoitesDeFichiers();
