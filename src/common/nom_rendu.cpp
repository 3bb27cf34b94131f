/*
 * Rebuilds a path from left to right, keeping elements that are intact or exist as they stand and
 * looking up the others in their folder. The lookup decodes each entry as Qt does and compares the
 * result with the damaged text. Order matters: a folder can be listed only once its own element
 * has been resolved.
 */
#include "common/nom_rendu.h"

#include "common/erreur_signalee.h"
#include "common/nom_systeme.h"

#include <QFile>
#include <QStringList>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

bool Existe(const QByteArray& chemin) {
    struct stat infos {};
    // lstat does not follow links, so a dangling symbolic link also counts as existing.
    return ::lstat(chemin.constData(), &infos) == 0;
}

// Le nom du dossier que Qt montre comme partie, s'il y en a un seul.
QString Retrouver(const QByteArray& dossier, const QString& partie) {
    const std::unique_ptr<DIR, int (*)(DIR*)> flux(::opendir(dossier.constData()), ::closedir);
    if (!flux) {
        return partie;
    }
    QByteArray trouve;
    int trouves = 0;
    while (const dirent* entree = ::readdir(flux.get())) {
        const QByteArray nom(entree->d_name);
        if (QFile::decodeName(nom) == partie) {
            trouve = nom;
            ++trouves;
        }
    }
    if (trouves > 1) {
        throw ErreurSignalee(TexteNomIllisible());
    }
    return trouves == 1 ? NomDesOctets(trouve) : partie;
}

} // namespace

QString RetrouverNomRendu(const QString& rendu) {
    if (!NomAbime(rendu)) {
        return rendu;
    }
    const QStringList parties = rendu.split(QLatin1Char('/'));
    QString chemin;
    for (qsizetype i = 0; i < parties.size(); ++i) {
        const QString& partie = parties[i];
        const QString prefixe = i == 0 ? QString() : chemin + QLatin1Char('/');
        if (!NomAbime(partie) || Existe(OctetsDuNom(prefixe + partie))) {
            chemin = prefixe + partie;
            continue;
        }
        // For "/a/b" the first element is empty, so chemin is still empty at i = 1 and the root is
        // listed; a relative path starts from the current folder.
        const QByteArray dossier = i == 0             ? QByteArray(".")
                                   : chemin.isEmpty() ? QByteArray("/")
                                                      : OctetsDuNom(chemin);
        chemin = prefixe + Retrouver(dossier, partie);
    }
    return chemin;
}
