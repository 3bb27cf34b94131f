#include "common/fichier_atomique.h"

#include "common/chemin_absolu.h"
#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"
#include "common/fichier_en_attente.h"
#include "common/nom_systeme.h"
#include "common/ouverture_ordinaire.h"
#include "common/recriture_sur_place.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Descripteur d'un dossier, fermé à la destruction.
struct DossierOuvert {
    int fd;
    ~DossierOuvert() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// QSaveFile ne sait ouvrir qu'un nom en UTF-8 : pour un nom qui porte des octets bruts, le même
// remplacement en POSIX, sous les octets exacts (fichier sans nom ou caché, mis sur le disque,
// puis renommé sur l'ancien, et le dossier mis sur le disque à son tour).
void RemplacerSousOctets(const QString& chemin, const QByteArray& octets) {
    const QByteArray cible = OctetsDuNom(chemin);
    const qsizetype barre = cible.lastIndexOf('/');
    const QByteArray nomDossier =
        barre < 0 ? QByteArray(".") : cible.left(std::max<qsizetype>(barre, 1));
    const QByteArray nom = cible.mid(barre + 1);
    const DossierOuvert dossier{::open(nomDossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dossier.fd < 0) {
        Echec(errno);
    }
    int erreur = 0;
    std::optional<FichierEnAttente> fichier = FichierEnAttente::Ouvrir(dossier.fd, nom, erreur);
    if (!fichier) {
        // Même repli que pour QSaveFile : dossier où rien ne peut être créé.
        if (erreur == EACCES && ::access(cible.constData(), W_OK) == 0) {
            RecrireSurPlace(chemin, octets);
            return;
        }
        Echec(erreur);
    }
    if ((erreur = fichier->ecrire(octets)) != 0 || (erreur = fichier->synchroniser()) != 0 ||
        (erreur = fichier->remplacer(nom)) != 0) {
        Echec(erreur);
    }
    if (::fsync(dossier.fd) != 0) {
        Echec(errno);
    }
}

} // namespace

// QSaveFile ne donne que des textes anglais : le numéro d'erreur du système, lu
// aussitôt après l'échec, donne le texte français (Echec prend EIO quand il manque).
void EcrireFichierRemplace(const QString& chemin, const QByteArray& octets) {
    const QByteArray cible = OctetsDuNom(chemin);
    struct stat existant {};
    const bool existe = ::stat(cible.constData(), &existant) == 0;
    if (existe) {
        if (S_ISDIR(existant.st_mode)) {
            Echec(EISDIR);
        }
        // Un tube ou un périphérique n'est ni remplacé (un fichier prendrait sa place,
        // /dev/null compris pour root) ni ouvert (un tube ferait attendre).
        if (!S_ISREG(existant.st_mode)) {
            throw ErreurSignalee(TexteNonOrdinaire(chemin));
        }
        // Un fichier protégé en écriture le reste, même pour root.
        if (::access(cible.constData(), W_OK) != 0) {
            Echec(errno);
        }
    } else if (errno == ELOOP) {
        // Un lien qui mène à lui-même : QSaveFile le remplacerait par un fichier.
        Echec(ELOOP);
    }
    // Un lien est suivi et gardé : c'est sa cible qui est remplacée.
    const QString vise = CibleDesLiens(chemin);
    if (PorteDesOctetsBruts(vise)) {
        RemplacerSousOctets(vise, octets);
        return;
    }
    QSaveFile fichier(vise);
    errno = 0;
    // Sans tampon : QSaveFile valide sinon un fichier dont la dernière écriture, faite
    // à la fermeture, a échoué (disque plein).
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Dossier où le temporaire ne peut être créé : un fichier existant et modifiable est
        // récrit sur place, sa place réservée d'abord (la récriture directe de QSaveFile
        // tronquerait l'ancien avant de savoir si le nouveau tient sur le disque).
        const int numeroErreur = errno;
        if (numeroErreur == EACCES && ::access(cible.constData(), W_OK) == 0) {
            RecrireSurPlace(vise, octets);
            return;
        }
        EchecDuChemin(chemin, numeroErreur);
    }
    errno = 0;
    // QSaveFile donne au nouveau fichier les droits de l'ancien plus l'écriture pour le
    // propriétaire : un fichier protégé que root remplace garde les siens. Les erreurs
    // différées (disque plein, réseau) apparaissent à fsync, que QSaveFile ignore.
    if (fichier.write(octets) != octets.size() ||
        (existe && ::fchmod(fichier.handle(), existant.st_mode & 07777) != 0) ||
        ::fsync(fichier.handle()) != 0) {
        const int numeroErreur = errno;
        fichier.cancelWriting();
        Echec(numeroErreur);
    }
    errno = 0;
    if (!fichier.commit()) {
        Echec(errno);
    }
}

QString TexteCreeEntreTemps(const QString& chemin) {
    return QStringLiteral("Le fichier %1 vient d'être créé par un autre programme : il est "
                          "laissé tel quel")
        .arg(chemin);
}

void EcrireFichierNeuf(const QString& chemin, const QByteArray& octets) {
    if (!CreerFichierNouveau(chemin, octets)) {
        throw ErreurSignalee(TexteCreeEntreTemps(chemin));
    }
}

bool CreerFichierNouveau(const QString& chemin, const QByteArray& octets) {
    const QFileInfo info(chemin);
    const DossierOuvert dossier{
        ::open(OctetsDuNom(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dossier.fd < 0) {
        EchecDuChemin(chemin, errno);
    }
    const QByteArray nom = OctetsDuNom(info.fileName());
    const auto estUnDossier = [&] {
        struct stat infos {};
        return ::fstatat(dossier.fd, nom.constData(), &infos, 0) == 0 && S_ISDIR(infos.st_mode);
    };
    if (estUnDossier()) {
        Echec(EISDIR);
    }
    int erreur = 0;
    std::optional<FichierEnAttente> fichier = FichierEnAttente::Ouvrir(dossier.fd, nom, erreur);
    if (!fichier) {
        Echec(erreur);
    }
    if ((erreur = fichier->ecrire(octets)) != 0 || (erreur = fichier->synchroniser()) != 0) {
        Echec(erreur);
    }
    erreur = fichier->lier(nom);
    if (erreur == EEXIST) {
        if (estUnDossier()) {
            Echec(EISDIR);
        }
        return false;
    }
    if (erreur != 0) {
        Echec(erreur);
    }
    return true;
}
