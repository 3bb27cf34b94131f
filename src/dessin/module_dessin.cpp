#include "dessin/module_dessin.h"

#include "demarrage/environnement.h"
#include "demarrage/police_traduction.h"
#include "rendu/enregistrer_image.h"
#include "rendu/rendu_resultat.h"
#include "sonagramme/image_sonagramme.h"
#include "sonagramme/rendu_sonagramme.h"

#include <QGuiApplication>

namespace {

QCoreApplication* CreerApplication(int& argc, char** argv) {
    // Aucun affichage n'est nécessaire : l'image est dessinée en mémoire. Même un
    // QT_QPA_PLATFORM choisi pour les fenêtres ne doit pas faire dépendre le lot d'un écran.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparerRepertoireExecution();
    auto* application = new QGuiApplication(argc, argv);
    PreparerPoliceEtTraduction(); // l'application telle que la fenêtre la prépare
    return application;
}

QByteArray OctetsDuResultat(const EtatAnalyse& etat, const TextesResultat& textes,
                            FormatImage format) {
    return OctetsImage(DessinerResultat(etat, textes), format);
}

QByteArray OctetsSonagramme(const Sonagramme& s, QChar separateur, FormatImage format) {
    return OctetsImageSonagramme(
        DessinerSonagramme(s, TailleImageLot(s), Palette::Couleurs, separateur), format);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const ModuleDessin* sonagrix_module_dessin() {
    static const ModuleDessin module{VersionModuleDessin, &CreerApplication, &OctetsDuResultat,
                                     &PreparerPoliceAxes, &OctetsSonagramme};
    return &module;
}
