#pragma once

#include <QString>

// Charge un module de sonagrix-lot, installé avec lui (dossier des bibliothèques, vu depuis
// celui de l'exécutable ; à défaut, le dossier de l'exécutable, cas de la construction) : rend
// ce que rend son point d'entrée, une structure dont le premier champ est sa version, si elle
// vaut version. Sinon rien, et erreur reçoit echec (« … (%1) ne peut être chargé : %2 ») avec
// le nom du fichier et la raison en français (absent, autre construction, ou le texte du
// système). Un module chargé ne l'est qu'une fois et n'est jamais déchargé.
const void* ChargerModuleLot(const char* fichier, const char* pointEntree, int version,
                             const QString& echec, QString& erreur);
