/*
 * Serves a file's bytes along two independent paths. Sequential reads drain a buffer that
 * recharger refills from the descriptor's current offset, and allerA repositions them. lireA
 * copies from a separate cache filled by pread, which leaves that offset alone, so a lookup
 * elsewhere does not disturb the reading in progress.
 */
#include "wave/lecteur_octets.h"

#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"
#include "common/ouverture_ordinaire.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Un tube, une prise, un périphérique ou un dossier est refusé avant toute lecture.
LecteurOctets::LecteurOctets(const QString& chemin)
    : descripteur_(OuvrirFichierOrdinaire(chemin, O_RDONLY)),
      tampon_(std::make_unique<uint8_t[]>(TailleTampon)) {
    struct stat infos {};
    // If fstat fails, taille_ stays 0 and the file remains readable.
    if (::fstat(descripteur_, &infos) == 0) {
        taille_ = static_cast<int64_t>(infos.st_size);
    }
}

LecteurOctets::~LecteurOctets() {
    ::close(descripteur_);
}

bool LecteurOctets::recharger() {
    // Must precede the update of fin_, whose old value is the length of the block being left.
    origine_ += static_cast<int64_t>(fin_); // tout le tampon a été rendu
    ssize_t lus;
    do {
        lus = ::read(descripteur_, tampon_.get(), TailleTampon);
    } while (lus < 0 && errno == EINTR);
    if (lus < 0) {
        throw ErreurSignalee(TexteErreurSysteme(errno));
    }
    position_ = 0;
    fin_ = static_cast<size_t>(lus);
    octetsObtenus_ += lus;
    return lus > 0;
}

void LecteurOctets::remplir() {
    if (!recharger()) {
        throw ErreurSignalee(QStringLiteral("Lecture au-delà de la fin de fichier"));
    }
}

bool LecteurOctets::finFichier() {
    // May refill the buffer; the bytes obtained stay there for the next read.
    return position_ == fin_ && !recharger();
}

void LecteurOctets::allerA(int64_t cible) {
    // A target equal to the buffer's end is accepted too: position_ then equals fin_ and the next
    // read refills from there.
    if (cible >= origine_ && cible <= origine_ + static_cast<int64_t>(fin_)) {
        position_ = static_cast<size_t>(cible - origine_);
        return;
    }
    if (::lseek(descripteur_, static_cast<off_t>(cible), SEEK_SET) < 0) {
        throw ErreurSignalee(TexteErreurSysteme(errno));
    }
    origine_ = cible;
    position_ = 0;
    // An empty buffer makes recharger add 0 to origine_, which therefore stays at the target.
    fin_ = 0;
}

bool LecteurOctets::lireA(int64_t cible, uint8_t* destination, size_t n) {
    if (n == 0) {
        return true;
    }
    if (cible < 0 || n > TailleCache) {
        return false;
    }
    // With 4096 bytes cached from 0, 8 bytes at 4090 would end at 4098, so the cache is reloaded
    // from 4090.
    const bool dansCache =
        cible >= origineCache_ &&
        cible - origineCache_ + static_cast<int64_t>(n) <= static_cast<int64_t>(finCache_);
    if (!dansCache) {
        if (!cache_) {
            cache_ = std::make_unique<uint8_t[]>(TailleCache);
        }
        finCache_ = 0;
        origineCache_ = cible;
        // pread may return less than asked, hence the loop.
        while (finCache_ < TailleCache) {
            const ssize_t lus =
                ::pread(descripteur_, cache_.get() + finCache_, TailleCache - finCache_,
                        static_cast<off_t>(cible) + static_cast<off_t>(finCache_));
            if (lus < 0 && errno == EINTR) {
                continue;
            }
            if (lus <= 0) {
                break; // fin du fichier, ou fichier sans position (tube) : rien de plus
            }
            finCache_ += static_cast<size_t>(lus);
            octetsObtenus_ += lus;
        }
        if (finCache_ < n) {
            return false;
        }
    }
    std::memcpy(destination, cache_.get() + (cible - origineCache_), n);
    return true;
}
