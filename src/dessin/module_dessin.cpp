#include "dessin/module_dessin.h"

#include "demarrage/environnement.h"
#include "demarrage/police_traduction.h"
#include "rendu/enregistrer_image.h"
#include "rendu/rendu_resultat.h"
#include "sonagramme/image_sonagramme.h"
#include "sonagramme/rendu_sonagramme.h"

#include <QGuiApplication>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// L'application du dessin. Dès sa création, un autre fil charge la base des polices et la
// police des axes (le plus long de la préparation), pendant que le lot lit le signal et
// calcule ; tout dessin attend ce fil, et l'application aussi avant de disparaître.
class ApplicationDessin;
ApplicationDessin* Application = nullptr;

class ApplicationDessin : public QGuiApplication {
public:
    ApplicationDessin(int& argc, char** argv) : QGuiApplication(argc, argv) {}
    ~ApplicationDessin() override {
        attendrePolices();
        Application = nullptr;
    }
    ApplicationDessin(const ApplicationDessin&) = delete;
    ApplicationDessin& operator=(const ApplicationDessin&) = delete;

    void commencerPolices() {
        try {
            polices_ = std::thread(&PreparerPoliceAxes);
        } catch (const std::system_error&) {
            // Sans fil de plus, les polices se chargent au premier dessin.
        }
    }
    // Plusieurs fils de dessin peuvent attendre à la fois : un seul joint le fil des polices.
    void attendrePolices() {
        std::call_once(attendu_, [this] {
            if (polices_.joinable()) {
                polices_.join();
            }
        });
    }

private:
    std::thread polices_;
    std::once_flag attendu_;
};

void AttendrePolices() {
    if (Application) {
        Application->attendrePolices();
    }
}

QCoreApplication* CreerApplication(int& argc, char** argv) {
    // Aucun affichage n'est nécessaire : l'image est dessinée en mémoire. Même un
    // QT_QPA_PLATFORM choisi pour les fenêtres ne doit pas faire dépendre le lot d'un écran.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparerRepertoireExecution();
    Application = new ApplicationDessin(argc, argv);
    PreparerPoliceEtTraduction(); // l'application telle que la fenêtre la prépare
    Application->commencerPolices();
    return Application;
}

QByteArray OctetsDuResultat(const EtatAnalyse& etat, const TextesResultat& textes,
                            FormatImage format) {
    AttendrePolices();
    return OctetsImage(DessinerResultat(etat, textes), format);
}

void PreparerPoliceDuSonagramme() {
    AttendrePolices();
    PreparerPoliceAxes(); // celle de ce fil : le cache des moteurs de police est propre à chacun
}

QByteArray OctetsSonagramme(const Sonagramme& s, QChar separateur, FormatImage format) {
    AttendrePolices();
    return OctetsImageSonagramme(
        DessinerSonagramme(s, TailleImageLot(s), Palette::Couleurs, separateur), format);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const ModuleDessin* sonagrix_module_dessin() {
    static const ModuleDessin module{VersionModuleDessin, &CreerApplication, &OctetsDuResultat,
                                     &PreparerPoliceDuSonagramme, &OctetsSonagramme};
    return &module;
}
