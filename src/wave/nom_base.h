#pragma once

#include <QString>

// Chemin sans extension : la partie dossier (jusqu'au dernier « / » compris) suivie du nom
// de fichier coupé avant son premier point. Un nom sans point reste entier ; un nom qui
// commence par un point ne laisse que le dossier. Les points du dossier ne comptent pas ;
// « \ » et « : » sont ici des caractères ordinaires d'un nom.
QString NomBaseDe(const QString& chemin);
