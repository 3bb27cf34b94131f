#include "lot/plan_sorties.h"

#include "common/chemin_absolu.h"
#include "wave/nom_base.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Le chemin de dossier relatif à racine, ou rien s'il en sort.
std::optional<QString> Relatif(const QString& racine, const QString& dossier) {
    const QString relatif = QDir(racine).relativeFilePath(dossier);
    if (relatif == QLatin1String(".")) {
        return QString();
    }
    if (relatif == QLatin1String("..") || relatif.startsWith(QLatin1String("../")) ||
        QDir::isAbsolutePath(relatif)) {
        return std::nullopt;
    }
    return relatif;
}

} // namespace

QString NomDeBase(const QString& signal) {
    return QFileInfo(NomBaseDe(signal)).fileName();
}

PlanSorties::PlanSorties(QString dossier, std::optional<QString> racine)
    : dossier_(std::move(dossier)), racine_(std::move(racine)) {}

std::optional<QString> PlanSorties::sousDossier(const QString& signal) const {
    if (!racine_) {
        return QString();
    }
    // Les chemins tels qu'écrits d'abord ; puis, liens résolus, pour une racine ou un signal
    // donnés par un lien.
    const QString racine = CheminAbsolu(*racine_);
    const QString dossier = QFileInfo(CheminAbsolu(signal)).absolutePath();
    if (const auto relatif = Relatif(QDir::cleanPath(racine), QDir::cleanPath(dossier))) {
        return relatif;
    }
    const QString racineReelle = CheminReel(racine);
    const QString dossierReel = CheminReel(dossier);
    if (racineReelle.isEmpty() || dossierReel.isEmpty()) {
        return std::nullopt;
    }
    return Relatif(racineReelle, dossierReel);
}

QString PlanSorties::base(const QString& sousDossier, const QString& signal) const {
    // Le même chemin que QDir a toujours donné au dossier (une barre finale n'est pas doublée).
    const QString nom = NomDeBase(signal);
    return QDir(dossier_).filePath(sousDossier.isEmpty() ? nom
                                                         : sousDossier + QLatin1Char('/') + nom);
}

QString PlanSorties::cle(const QString& sousDossier, const QString& signal) {
    return sousDossier + QLatin1Char('/') + NomDeBase(signal);
}

QString TexteHorsRacine(const QString& racine) {
    return QStringLiteral("Le signal n'est pas sous la racine %1 (--arborescence) : rien n'est "
                          "écrit.")
        .arg(racine);
}
