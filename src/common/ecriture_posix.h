#pragma once

#include <QByteArray>

// Écrit tous les octets sur le descripteur, en reprenant après une interruption (EINTR).
// Faux en cas d'échec, errno dit pourquoi.
bool EcrireTout(int descripteur, const QByteArray& octets);
