#include "wave/lecteur_octets.h"

#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

LecteurOctets::LecteurOctets(const QString& chemin)
    : tampon_(std::make_unique<uint8_t[]>(TailleTampon)) {
    const QByteArray nom = QFile::encodeName(chemin);
    do {
        descripteur_ = ::open(nom.constData(), O_RDONLY | O_CLOEXEC);
    } while (descripteur_ < 0 && errno == EINTR);
    if (descripteur_ < 0) {
        Echec(errno);
    }
}

LecteurOctets::~LecteurOctets() {
    ::close(descripteur_);
}

bool LecteurOctets::recharger() {
    ssize_t lus;
    do {
        lus = ::read(descripteur_, tampon_.get(), TailleTampon);
    } while (lus < 0 && errno == EINTR);
    if (lus < 0) {
        Echec(errno);
    }
    position_ = 0;
    fin_ = static_cast<size_t>(lus);
    return lus > 0;
}

void LecteurOctets::remplir() {
    if (!recharger()) {
        throw ErreurSignalee(QStringLiteral("Lecture au-delà de la fin de fichier"));
    }
}

bool LecteurOctets::finFichier() {
    return position_ == fin_ && !recharger();
}
