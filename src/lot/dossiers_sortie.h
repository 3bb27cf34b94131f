#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <mutex>
#include <sys/types.h>

// Descripteur d'un dossier de sortie, partagé par les fichiers qui y attendent ; fermé avec
// le dernier d'entre eux.
class DossierSortie {
public:
    // Rien si le dossier ne s'ouvre pas ; erreur dit pourquoi.
    static std::shared_ptr<DossierSortie> Ouvrir(const QString& chemin, int& erreur);
    ~DossierSortie();
    DossierSortie(const DossierSortie&) = delete;
    DossierSortie& operator=(const DossierSortie&) = delete;

    int fd() const { return fd_; }
    dev_t peripherique() const { return peripherique_; }
    bool meme(const DossierSortie& autre) const {
        return peripherique_ == autre.peripherique_ && inode_ == autre.inode_;
    }

private:
    DossierSortie(int fd, dev_t peripherique, ino_t inode)
        : fd_(fd), peripherique_(peripherique), inode_(inode) {}
    int fd_;
    dev_t peripherique_;
    ino_t inode_;
};

// Crée chemin et les dossiers qui lui manquent ; le parent de chaque dossier créé est mis
// sur le disque (fsync), pour que le dossier survive à une coupure avec les fichiers qu'on y
// rendra visibles. 0 ou le numéro d'erreur du système.
int CreerDossiersDurables(const QString& chemin);

// Les sous-dossiers de la sortie, créés au besoin et ouverts une fois pour les travailleurs ;
// un dossier n'est gardé ouvert que tant qu'un fichier y attend.
class DossiersSortie {
public:
    explicit DossiersSortie(QString racine) : racine_(std::move(racine)) {}
    // relatif : vide pour la racine elle-même. Rien en cas d'échec ; erreur dit pourquoi.
    std::shared_ptr<DossierSortie> ouvrir(const QString& relatif, int& erreur);

private:
    QString racine_;
    std::mutex mutex_;
    QHash<QString, std::weak_ptr<DossierSortie>> ouverts_;
};
