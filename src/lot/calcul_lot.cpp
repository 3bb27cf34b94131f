/*
 * Keeps the calculation module shared by the batch's sonagrams in one atomic pointer, so that
 * threads can read it without a lock. It must be set, by loading or by FixerCalculLot, before the
 * first calculation.
 */
#include "lot/calcul_lot.h"

#include "calcul/module_calcul.h"
#include "common/erreur_signalee.h"
#include "lot/module_lot.h"

#include <atomic>

namespace {
std::atomic<const ModuleCalcul*> Calcul{nullptr};
} // namespace

const ModuleCalcul* ChargerModuleCalcul(QString& erreur) {
    const auto* module = static_cast<const ModuleCalcul*>(ChargerModuleLot(
        NomFichierModuleCalcul, NomPointEntreeCalcul, VersionModuleCalcul,
        QStringLiteral("Le module de calcul du sonagramme (%1) ne peut être chargé : %2"), erreur));
    // A failed load leaves any module fixed earlier in place.
    if (module) {
        FixerCalculLot(module);
    }
    return module;
}

void FixerCalculLot(const ModuleCalcul* calcul) {
    Calcul.store(calcul);
}

void CalculerSonagrammeLot(const SignalSonagramme& signal, const ReglagesSonagramme& reglages,
                           Sonagramme& sortie, int fils) {
    const ModuleCalcul* calcul = Calcul.load();
    if (!calcul) {
        throw ErreurSignalee(QStringLiteral("Le sonagramme ne peut être calculé"));
    }
    calcul->calculerSonagramme(signal, reglages, sortie, nullptr, fils);
}
