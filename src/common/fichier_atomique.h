#pragma once

#include <QByteArray>
#include <QString>

// Écrit tout le contenu dans un fichier temporaire voisin puis le renomme à la place
// de chemin : en cas d'échec, un fichier existant reste intact. Lève ErreurSignalee
// avec le texte français de l'erreur.
void EcrireFichierRemplace(const QString& chemin, const QByteArray& octets);
