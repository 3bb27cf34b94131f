#pragma once

#include <QString>

// Une boîte de fichiers de Qt montre et rend les noms décodés : un octet qui n'est pas de
// l'UTF-8 y devient U+FFFD et le nom rendu ne désigne plus le fichier choisi. Chaque élément
// abîmé d'un tel chemin qui n'existe pas tel quel est cherché parmi les noms de son dossier :
// s'il y en a un seul que Qt montre ainsi, le chemin rendu porte ses octets (voir
// common/nom_systeme.h) ; s'il n'y en a aucun, l'élément est gardé (nom neuf tapé dans la
// boîte) ; s'il y en a plusieurs, le nom ne peut pas servir : ErreurSignalee avec
// TexteNomIllisible. Un chemin sans U+FFFD est rendu tel quel, sans accès au disque.
QString RetrouverNomRendu(const QString& rendu);
