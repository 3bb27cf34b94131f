#include "lot/module_lot.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace {

// Le dossier de l'exécutable, liens résolus.
QString DossierExecutable() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace

const void* ChargerModuleLot(const char* fichier, const char* pointEntree, int version,
                             QString& raison) {
    const QString dossier = DossierExecutable();
    const QString candidats[] = {
        dossier + QStringLiteral("/" SONAGRIX_MODULES_RELATIFS "/") + QLatin1String(fichier),
        dossier + QLatin1Char('/') + QLatin1String(fichier),
    };
    raison.clear();
    for (const QString& chemin : candidats) {
        if (!QFileInfo::exists(chemin)) {
            continue;
        }
        void* bibliotheque = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque) {
            raison = QString::fromLocal8Bit(::dlerror());
            continue;
        }
        using PointEntree = const void* (*)();
        const auto entree = reinterpret_cast<PointEntree>(::dlsym(bibliotheque, pointEntree));
        const void* module = entree ? entree() : nullptr;
        if (module && *static_cast<const int*>(module) == version) {
            return module;
        }
        raison = QStringLiteral("%1 n'est pas le module de cette version").arg(chemin);
        ::dlclose(bibliotheque);
    }
    if (raison.isEmpty()) {
        raison = QStringLiteral("il n'est pas installé");
    }
    return nullptr;
}
