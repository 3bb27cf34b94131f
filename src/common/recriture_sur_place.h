#pragma once

#include <QByteArray>
#include <QString>

// Récrit un fichier existant sur place, quand son dossier ne permet pas d'y créer le
// temporaire d'un remplacement atomique. La place du nouveau contenu est réservée d'abord
// (fallocate) : un disque plein se voit avant qu'un octet de l'ancien fichier change, qui reste
// alors intact. Puis écriture depuis le début, coupe à la nouvelle taille et fsync.
// Ce que cela ne protège pas : un arrêt brutal (coupure, kill -9) pendant l'écriture laisse un
// mélange de l'ancien et du nouveau contenu ; sur un système de fichiers qui ne sait pas
// réserver (EOPNOTSUPP), un disque qui se remplit pendant l'écriture aussi.
// Lève ErreurSignalee avec le texte français de l'erreur.
void RecrireSurPlace(const QString& chemin, const QByteArray& octets);
