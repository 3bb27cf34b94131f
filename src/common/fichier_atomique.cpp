#include "common/fichier_atomique.h"

void EcrireFichierRemplace(const QString&, const QByteArray&) {}
