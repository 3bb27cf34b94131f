/*
 * Shows the progress of a batch on one terminal line, which avancer rewrites and effacer wipes;
 * affichee_ links the two, so nothing is erased unless a line is showing.
 */
#include "lot/progression_lot.h"

#include <cmath>
#include <unistd.h>

QString TexteProgression(std::size_t faits, std::size_t total, double secondes) {
    QString texte = QStringLiteral("%1/%2 signaux").arg(faits).arg(total);
    // Without a finished signal or elapsed time there is no rate to divide by.
    if (faits == 0 || secondes <= 0) {
        return texte;
    }
    const double debit = static_cast<double>(faits) / secondes;
    // With 120 of 1000 done in 0.4 s, the rate is 300/s and 880 / 300 = 2.93 is rounded up to 3 s.
    const double reste = static_cast<double>(total - faits) / debit;
    return texte + QStringLiteral(", %1 signaux/s, reste %2 s")
                       .arg(std::llround(debit))
                       .arg(std::llround(std::ceil(reste)));
}

ProgressionLot::ProgressionLot(std::FILE* flux) : flux_(flux), actif_(isatty(fileno(flux)) == 1) {}

void ProgressionLot::avancer(std::size_t faits, std::size_t total) {
    if (!actif_) {
        return;
    }
    const auto maintenant = std::chrono::steady_clock::now();
    if (faits < total && maintenant - derniere_ < std::chrono::milliseconds(100)) {
        return;
    }
    derniere_ = maintenant;
    const double secondes = std::chrono::duration<double>(maintenant - debut_).count();
    // « \r » revient en début de ligne, « ESC [K » efface la fin de l'ancienne.
    const QByteArray ligne =
        (QStringLiteral("\r") + TexteProgression(faits, total, secondes) + QStringLiteral("\033[K"))
            .toLocal8Bit();
    std::fputs(ligne.constData(), flux_);
    // The line has no newline, so a buffered stream could hold it back without this flush.
    std::fflush(flux_);
    affichee_ = true;
}

void ProgressionLot::effacer() {
    if (affichee_) {
        std::fputs("\r\033[K", flux_);
        affichee_ = false;
    }
}
