#include "state/journal.h"

#include "common/ecriture_posix.h"
#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"
#include "common/nom_systeme.h"
#include "common/ouverture_ordinaire.h"
#include "common/windows1252.h"
#include "state/etat_analyse.h"

#include <QFile>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const Separateur =
    "===================================================================\r\n";

// Ligne datée « date / heure message » : l'horloge est lue pour l'heure, puis pour la date.
QByteArray LigneDatee(const ReglagesRegionaux& reglages, const QString& texte) {
    const std::time_t instantHeure = std::time(nullptr);
    const std::time_t instantDate = std::time(nullptr);
    const QString ligne = TexteDate(reglages, instantDate) + QStringLiteral(" / ") +
                          TexteHeure(reglages, instantHeure) + texte;
    // Un nom qui porte des octets bruts s'y écrit avec U+FFFD, que Windows-1252 rend par « ? ».
    return EnWindows1252(NomAffichable(ligne)) + "\r\n";
}

// Ouvre, écrit tout, ferme : chaque étape rapporte son échec. Jamais à travers un lien
// ni dans autre chose qu'un fichier ordinaire, et sans attendre un tube.
void EcrireEntree(const QString& chemin, int modeOuverture, const QByteArray& octets) {
    const int fd = OuvrirFichierOrdinaire(chemin, O_WRONLY | O_NOFOLLOW | modeOuverture);
    // Vidé seulement une fois sûr que c'est un fichier ordinaire.
    if ((modeOuverture & O_CREAT) != 0 && ::ftruncate(fd, 0) != 0) {
        const int numeroErreur = errno;
        ::close(fd);
        Echec(numeroErreur);
    }
    // Une entrée coupée (disque plein après une écriture partielle) est retirée : la
    // suivante ne doit pas se coller à un morceau de ligne.
    const off_t tailleAvant = ::lseek(fd, 0, SEEK_END);
    if (!EcrireTout(fd, octets)) {
        const int numeroErreur = errno;
        if (tailleAvant >= 0 && ::ftruncate(fd, tailleAvant) != 0) {
            // Rien de plus à faire : l'erreur signalée reste celle de l'écriture.
        }
        ::close(fd);
        Echec(numeroErreur);
    }
    if (::close(fd) != 0) {
        Echec(errno);
    }
}

} // namespace

void CreerTrace(EtatAnalyse& etat) {
    try {
        EcrireEntree(etat.NomTrace, O_CREAT,
                     LigneDatee(etat.Reglages,
                                QStringLiteral(" : Création du fichier trace (ce fichier!)")));
    } catch (const ErreurSignalee&) {
        // Les entrées suivantes seront omises plutôt que de signaler chacune le même échec.
        etat.JournalDesactive = true;
        throw;
    }
    etat.JournalDesactive = false;
}

void EcrireTrace(const EtatAnalyse& etat, const QString& texte, bool encadre) {
    if (etat.JournalDesactive) {
        return;
    }
    QByteArray entree;
    if (encadre) {
        entree += Separateur;
    }
    entree += LigneDatee(etat.Reglages, texte);
    if (encadre) {
        entree += Separateur;
    }
    EcrireEntree(etat.NomTrace, O_APPEND, entree);
}
