/*
 * Routes the batch's image drawing through a single module, held in an atomic pointer that loading
 * or FixerDessinLot sets. Each drawing call reads the pointer afresh and returns the bytes the
 * module produces; without a module, it throws ErreurSignalee.
 */
#include "lot/dessin_lot.h"

#include "common/erreur_signalee.h"
#include "dessin/module_dessin.h"
#include "lot/module_lot.h"

#include <atomic>

namespace {

std::atomic<const ModuleDessin*> Dessin{nullptr};

// The format only selects the error message; the module returned is the same for PNG and BMP.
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

} // namespace

const ModuleDessin* ChargerModuleDessin(QString& erreur) {
    // Chaque module commence par sa version : la conversion est celle de son premier champ.
    const auto* module = static_cast<const ModuleDessin*>(ChargerModuleLot(
        NomFichierModuleDessin, NomPointEntreeDessin, VersionModuleDessin,
        QStringLiteral("Le module de dessin des images (%1) ne peut être chargé : %2"), erreur));
    if (module) {
        FixerDessinLot(module); // jamais déchargé : l'application Qt Gui en vient
    }
    return module;
}

// Only the address is kept, so the module must outlive every later drawing call.
void FixerDessinLot(const ModuleDessin* dessin) {
    Dessin.store(dessin);
}

QByteArray DessinerImageLot(const EtatAnalyse& etat, const TextesResultat& textes,
                            FormatImage format) {
    return DessinCharge(format).octetsImage(etat, textes, format);
}

// Without a module this does nothing, whereas the drawing functions throw.
void PreparerPoliceSonagrammeLot() {
    if (const ModuleDessin* dessin = Dessin.load()) {
        dessin->preparerPoliceSonagramme();
    }
}

QByteArray DessinerSonagrammeLot(const Sonagramme& s, QChar separateurDecimal, FormatImage format) {
    return DessinCharge(format).octetsSonagramme(s, separateurDecimal, format);
}
