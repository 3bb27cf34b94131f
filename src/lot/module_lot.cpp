/*
 * Finds a shared library beside the program, opens it and returns the structure its entry point
 * gives, once the version matches. ChercherModule tries the installed place, then the executable's
 * own directory; ChargerModuleLot turns its failure into the caller's message.
 */
#include "lot/module_lot.h"

#include "common/chemin_absolu.h"
#include "common/nom_systeme.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

const void* ChercherModule(const char* fichier, const char* pointEntree, int version,
                           QString& raison) {
    // Le dossier et le chemin passent par leurs octets : Qt perdrait ceux d'un dossier
    // d'installation dont le nom n'est pas de l'UTF-8, et aucun module ne serait trouvé.
    const QString dossier = DossierExecutable();
    const QString candidats[] = {
        dossier + QStringLiteral("/" SONAGRIX_MODULES_RELATIFS "/") + QLatin1String(fichier),
        dossier + QLatin1Char('/') + QLatin1String(fichier),
    };
    raison.clear();
    for (const QString& chemin : candidats) {
        const QByteArray octets = OctetsDuNom(chemin);
        struct stat etat {};
        // An absent file leaves raison untouched, so "il n'est pas installé" appears only when
        // neither candidate exists.
        if (::stat(octets.constData(), &etat) != 0) {
            continue;
        }
        void* bibliotheque = ::dlopen(octets.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque) {
            raison = QString::fromLocal8Bit(::dlerror());
            continue;
        }
        using PointEntree = const void* (*)();
        const auto entree = reinterpret_cast<PointEntree>(::dlsym(bibliotheque, pointEntree));
        const void* module = entree ? entree() : nullptr;
        // The version is read as a leading int before the caller relies on the rest of the
        // structure. On a match the library stays open, since the returned pointer may lead into
        // it.
        if (module && *static_cast<const int*>(module) == version) {
            return module;
        }
        raison =
            QStringLiteral("%1 n'est pas le module de cette version").arg(NomAffichable(chemin));
        ::dlclose(bibliotheque);
    }
    if (raison.isEmpty()) {
        raison = QStringLiteral("il n'est pas installé");
    }
    return nullptr;
}

} // namespace

const void* ChargerModuleLot(const char* fichier, const char* pointEntree, int version,
                             const QString& echec, QString& erreur) {
    QString raison;
    const void* module = ChercherModule(fichier, pointEntree, version, raison);
    if (!module) {
        // Both markers are filled in one pass, so a "%1" inside raison stays plain text.
        erreur = echec.arg(QLatin1String(fichier), raison);
    }
    return module;
}
