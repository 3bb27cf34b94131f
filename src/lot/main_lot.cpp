#include "common/nom_systeme.h"
#include "demarrage/arguments.h"
#include "demarrage/version.h"
#include "dessin/module_dessin.h"
#include "lot/calcul_lot.h"
#include "lot/dessin_lot.h"
#include "lot/execution_lot.h"
#include "lot/lot_dossier.h"
#include "lot/options_lot.h"
#include "lot/progression_lot.h"

#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <memory>

namespace {
// Les noms qui portent des octets bruts s'y montrent avec U+FFFD à leur place.
void Afficher(std::FILE* flux, const QString& texte) {
    std::fputs(NomAffichable(texte).toLocal8Bit().constData(), flux);
    if (!texte.endsWith(QLatin1Char('\n'))) {
        std::fputc('\n', flux);
    }
}
} // namespace

int main(int argc, char** argv) {
    // Les options d'abord : la plate-forme graphique et les polices ne servent qu'à l'image.
    std::setlocale(LC_ALL, "");
    const QStringList arguments = ArgumentsDuProgramme(argc, argv);
    QString erreur;
    std::optional<OptionsLot> options = LireOptionsLot(arguments, erreur);
    if (!options) {
        Afficher(stderr, QStringLiteral("sonagrix-lot : ") + erreur + QLatin1Char('.'));
        Afficher(stderr, QStringLiteral("Pour l'usage : sonagrix-lot --aide"));
        return LotRefuse;
    }
    if (options->version) {
        Afficher(stdout, TexteVersion(QStringLiteral("sonagrix-lot")));
        return LotReussi;
    }
    if (options->aide) {
        Afficher(stdout, UsageLot());
        return LotReussi;
    }
    // FFTW n'est chargé, par le module de calcul, que pour un sonagramme.
    if (CalculeUnSonagramme(*options) && !ChargerModuleCalcul(erreur)) {
        Afficher(stderr, QStringLiteral("sonagrix-lot : ") + erreur + QLatin1Char('.'));
        return LotEchecEcriture;
    }
    // Sans image, pas d'application : le lot n'a ni boucle d'évènements ni traduction, et
    // QCoreApplication (répartiteur glib, descripteurs d'évènements) coûtait environ 1 ms à
    // chaque exécution CSV seule.
    std::unique_ptr<QCoreApplication> application;
    if (DessineUneImage(*options)) {
        // Qt Gui et les polices ne sont chargés qu'ici, par le module de dessin.
        const ModuleDessin* module = ChargerModuleDessin(erreur);
        if (!module) {
            Afficher(stderr, QStringLiteral("sonagrix-lot : ") + erreur + QLatin1Char('.'));
            return LotEchecEcriture;
        }
        application.reset(module->creerApplication(argc, argv));
    }
    ProgressionLot progression(stderr);
    const auto ecrire = [&progression](const QString& message) {
        progression.effacer();
        Afficher(stderr, message);
    };
    AvancementLot avancement;
    if (progression.active()) {
        avancement = [&progression](std::size_t faits, std::size_t total) {
            progression.avancer(faits, total);
        };
    }
    LaisserLaMemoireALaFinDuProcessus();
    return LancerLot(*options, LireReglagesRegionaux(), ecrire, avancement);
}
