#include "wave/lecteur_octets.h"

#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"
#include "common/ouverture_ordinaire.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// Un tube, une prise, un périphérique ou un dossier est refusé avant toute lecture.
LecteurOctets::LecteurOctets(const QString& chemin)
    : descripteur_(OuvrirFichierOrdinaire(chemin, O_RDONLY)),
      tampon_(std::make_unique<uint8_t[]>(TailleTampon)) {}

LecteurOctets::~LecteurOctets() {
    ::close(descripteur_);
}

bool LecteurOctets::recharger() {
    ssize_t lus;
    do {
        lus = ::read(descripteur_, tampon_.get(), TailleTampon);
    } while (lus < 0 && errno == EINTR);
    if (lus < 0) {
        throw ErreurSignalee(TexteErreurSysteme(errno));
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
