#pragma once

#include <QFile>
#include <QString>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Laisse à chemin une prise Unix sans serveur. Faux si elle ne peut être créée (chemin trop
// long pour une adresse de prise, dossier interdit).
inline bool CreerPrise(const QString& chemin) {
    const QByteArray nom = QFile::encodeName(chemin);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(nom.size()) >= sizeof adresse.sun_path) {
        return false;
    }
    std::memcpy(adresse.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool lie =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(fd);
    return lie;
}
