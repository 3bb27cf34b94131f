#pragma once

#include <QByteArray>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

// Un dossier temporaire tenu par ses octets : QTemporaryDir ne sait pas retirer les noms qui ne
// sont pas de l'UTF-8 (Qt les décode), le système de fichiers de la bibliothèque standard si.
class DossierOctets {
public:
    DossierOctets() {
        const char* base = std::getenv("TMPDIR");
        QByteArray modele = QByteArray(base && *base ? base : "/tmp") + "/sonagrix-octets-XXXXXX";
        if (::mkdtemp(modele.data()) == nullptr) {
            throw std::runtime_error("dossier temporaire impossible");
        }
        chemin_ = modele;
    }
    ~DossierOctets() {
        std::error_code erreur;
        std::filesystem::remove_all(chemin_.toStdString(), erreur);
    }
    DossierOctets(const DossierOctets&) = delete;
    DossierOctets& operator=(const DossierOctets&) = delete;

    const QByteArray& chemin() const { return chemin_; }

private:
    QByteArray chemin_;
};
