/*
 * Builds a folder in which writes can be made to fail, either by protecting it or by filling it.
 * The constructor picks one of three states: a mounted tmpfs for root, a plain folder for other
 * users, or a stored reason when root cannot mount. The other methods branch on that state, so
 * they must be read against monte_ and indisponible_. The functions at the end tell a test
 * beforehand whether a given fault can be produced.
 */
#include "fiabilite/dossier_essai.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const Remplissage = ".remplissage";

QByteArray Nom(const QString& chemin) {
    return QFile::encodeName(chemin);
}

// Le dossier et tous ceux qu'il contient, du haut vers le bas.
QStringList SousDossiers(const QString& racine) {
    QStringList dossiers{racine};
    QDirIterator i(racine, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                   QDirIterator::Subdirectories);
    while (i.hasNext()) {
        dossiers << i.next();
    }
    return dossiers;
}

} // namespace

// Throws only if the temporary parent cannot be created; a refused mount is kept as a reason so
// that the test can be skipped.
DossierEssai::DossierEssai(const char* taille) {
    if (!parent_.isValid()) {
        throw std::runtime_error("dossier temporaire impossible à créer");
    }
    chemin_ = parent_.filePath(QStringLiteral("essai"));
    QDir().mkdir(chemin_);
    if (::geteuid() != 0) {
        return;
    }
    const std::string options = std::string("size=") + taille + ",mode=0755";
    if (::mount("tmpfs", Nom(chemin_).constData(), "tmpfs", 0, options.c_str()) != 0) {
        indisponible_ = std::string("root sans droit de monter un tmpfs (") + std::strerror(errno) +
                        ") : les droits ne bloquent pas root";
        return;
    }
    monte_ = true;
}

DossierEssai::~DossierEssai() {
    // Write access comes back first, because parent_ is destroyed after this body and must be able
    // to delete what is left.
    liberer();
    if (monte_) {
        ::umount2(Nom(chemin_).constData(), MNT_DETACH);
    }
}

std::string DossierEssai::proteger(const QString& fichier) {
    if (monte_) {
        // The remount covers the whole file system, so fichier plays no part here.
        if (::mount(nullptr, Nom(chemin_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) !=
            0) {
            return std::string("remontage en lecture seule refusé : ") + std::strerror(errno);
        }
        return {};
    }
    if (!indisponible_.empty()) {
        return indisponible_;
    }
    fichierProtege_ = fichier;
    if (!fichier.isEmpty()) {
        ::chmod(Nom(fichier).constData(), 0444);
    }
    // 0555 removes writing but keeps listing and traversal, so liberer can still walk the tree.
    // Other files keep their own rights.
    for (const QString& dossier : SousDossiers(chemin_)) {
        ::chmod(Nom(dossier).constData(), 0555);
    }
    return {};
}

void DossierEssai::liberer() {
    if (monte_) {
        ::mount(nullptr, Nom(chemin_).constData(), nullptr, MS_REMOUNT, nullptr);
        return;
    }
    for (const QString& dossier : SousDossiers(chemin_)) {
        ::chmod(Nom(dossier).constData(), 0755);
    }
    if (!fichierProtege_.isEmpty()) {
        ::chmod(Nom(fichierProtege_).constData(), 0644);
        fichierProtege_.clear();
    }
}

std::string DossierEssai::remplir() {
    if (!monte_) {
        return indisponible_.empty()
                   ? "remplir un système de fichiers demande root (tmpfs monté par le test)"
                   : indisponible_;
    }
    const int fd = ::open(Nom(chemin(QString::fromLatin1(Remplissage))).constData(),
                          O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) {
        return std::string("remplissage impossible : ") + std::strerror(errno);
    }
    const std::string bloc(4096, 'x');
    // A short write still counts as progress; the loop ends when not one more byte goes in. At the
    // default 2m, that is at most 512 blocks of 4096 bytes.
    while (::write(fd, bloc.data(), bloc.size()) > 0) {
    }
    // Saved before close, which may change errno.
    const int erreur = errno;
    ::close(fd);
    return erreur == ENOSPC ? std::string{}
                            : std::string("remplissage arrêté par ") + std::strerror(erreur);
}

void DossierEssai::vider() {
    QFile::remove(chemin(QString::fromLatin1(Remplissage)));
}

::testing::AssertionResult MemesOctets(const QByteArray& obtenu, const QByteArray& attendu) {
    if (obtenu == attendu) {
        return ::testing::AssertionSuccess();
    }
    // Stops at the first difference or at the end of the shorter array: "abc" against "abcd" gives
    // 3.
    qsizetype i = 0;
    while (i < obtenu.size() && i < attendu.size() && obtenu[i] == attendu[i]) {
        ++i;
    }
    return ::testing::AssertionFailure()
           << obtenu.size() << " octets au lieu de " << attendu.size() << ", premier écart à " << i
           << " : « " << obtenu.mid(i, 60).toStdString() << " » au lieu de « "
           << attendu.mid(i, 60).toStdString() << " »";
}

std::string AucunEmpechement(DossierEssai&) {
    return {};
}

std::string EmpechementLectureSeule(DossierEssai& d) {
    return d.indisponible();
}

std::string EmpechementPlein(DossierEssai& d) {
    // Seul root remplit un tmpfs à lui ; ailleurs, remplir() dit pourquoi il ne le peut.
    const bool tmpfs = ::geteuid() == 0 && d.indisponible().empty();
    // Root with its tmpfs gets an empty answer without filling anything. In the other cases monte_
    // is false, so remplir returns its reason before opening a file.
    return tmpfs ? std::string() : d.remplir();
}
