/*
 * Loops over write until the whole buffer is accepted or a real error occurs.
 */
#include "common/ecriture_posix.h"

#include <cerrno>
#include <unistd.h>

bool EcrireTout(int descripteur, const QByteArray& octets) {
    const char* p = octets.constData();
    qsizetype reste = octets.size();
    while (reste > 0) {
        const ssize_t ecrits = ::write(descripteur, p, static_cast<std::size_t>(reste));
        if (ecrits < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may be partial: 4 of 10 bytes leaves 6.
        p += ecrits;
        reste -= ecrits;
    }
    return true;
}
