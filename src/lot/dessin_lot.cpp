#include "lot/dessin_lot.h"

#include "common/erreur_signalee.h"
#include "dessin/module_dessin.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<const ModuleDessin*> Dessin{nullptr};

const ModuleDessin& DessinCharge(FormatImage format) {
    const ModuleDessin* dessin = Dessin.load();
    if (!dessin) {
        if (format == FormatImage::Png) {
            throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en PNG"));
        }
        throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en BMP"));
    }
    return *dessin;
}

// Le dossier de l'exécutable, liens résolus.
QString DossierExecutable() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace

const ModuleDessin* ChargerModuleDessin(QString& erreur) {
    const QString dossier = DossierExecutable();
    const QString candidats[] = {
        dossier + QStringLiteral("/" SONAGRIX_MODULES_RELATIFS "/") +
            QLatin1String(NomFichierModuleDessin),
        dossier + QLatin1Char('/') + QLatin1String(NomFichierModuleDessin),
    };
    QString raison;
    for (const QString& chemin : candidats) {
        if (!QFileInfo::exists(chemin)) {
            continue;
        }
        void* bibliotheque = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque) {
            raison = QString::fromLocal8Bit(::dlerror());
            continue;
        }
        using PointEntree = const ModuleDessin* (*)();
        const auto entree =
            reinterpret_cast<PointEntree>(::dlsym(bibliotheque, NomPointEntreeDessin));
        const ModuleDessin* module = entree ? entree() : nullptr;
        if (module && module->version == VersionModuleDessin) {
            FixerDessinLot(module);
            return module; // jamais déchargé : l'application Qt Gui en vient
        }
        raison = QStringLiteral("%1 n'est pas le module de cette version").arg(chemin);
        ::dlclose(bibliotheque);
    }
    erreur = QStringLiteral("Le module de dessin des images (%1) ne peut être chargé : %2")
                 .arg(QLatin1String(NomFichierModuleDessin),
                      raison.isEmpty() ? QStringLiteral("il n'est pas installé") : raison);
    return nullptr;
}

void FixerDessinLot(const ModuleDessin* dessin) {
    Dessin.store(dessin);
}

QByteArray DessinerImageLot(const EtatAnalyse& etat, const TextesResultat& textes,
                            FormatImage format) {
    return DessinCharge(format).octetsImage(etat, textes, format);
}

void PreparerPoliceSonagrammeLot() {
    if (const ModuleDessin* dessin = Dessin.load()) {
        dessin->preparerPoliceSonagramme();
    }
}

QByteArray DessinerSonagrammeLot(const Sonagramme& s, QChar separateurDecimal, FormatImage format) {
    return DessinCharge(format).octetsSonagramme(s, separateurDecimal, format);
}
