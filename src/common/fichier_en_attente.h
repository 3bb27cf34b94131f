#pragma once

#include <QByteArray>
#include <optional>

// Un fichier écrit dans un dossier sans y porter encore de nom : sans nom du tout
// (O_TMPFILE), ou, sur un système de fichiers qui le refuse, sous un nom caché que la
// destruction retire tant qu'il n'a pas été lié. Il n'apparaît sous son nom qu'une fois
// écrit : un arrêt brutal ne laisse aucun nom sur un fichier partiel. Les fonctions rendent
// 0 ou le numéro d'erreur du système.
class FichierEnAttente {
public:
    // dossier : descripteur d'un dossier, gardé ouvert par l'appelant pendant toute la vie
    // du fichier ; nom : le nom qu'il prendra (il sert au nom caché). Rien en cas d'échec,
    // erreur dit pourquoi.
    static std::optional<FichierEnAttente> Ouvrir(int dossier, const QByteArray& nom, int& erreur);

    FichierEnAttente(FichierEnAttente&& autre) noexcept;
    FichierEnAttente& operator=(FichierEnAttente&& autre) noexcept;
    FichierEnAttente(const FichierEnAttente&) = delete;
    FichierEnAttente& operator=(const FichierEnAttente&) = delete;
    ~FichierEnAttente();

    int ecrire(const QByteArray& octets);
    // Données sur le disque (fdatasync), pour une écriture qui ne passe pas par un groupe.
    int synchroniser();
    // Le fichier prend son nom sans rien remplacer : EEXIST si le nom est pris, même par un
    // lien pendant.
    int lier(const QByteArray& nom);
    // Le fichier prend la place du fichier de ce nom, d'un coup (lien à un nom caché puis
    // renameat), avec les droits de celui qu'il remplace ; ou le crée s'il manque. Si tenuApres
    // n'est pas nul, il reçoit un descripteur (O_PATH) du fichier remplacé, ou −1 : la place
    // de ce fichier n'est rendue au système qu'à sa fermeture, que l'appelant fait quand
    // cela l'arrange (sur un disque monté avec discard, rendre la place coûte autant
    // qu'écrire).
    int remplacer(const QByteArray& nom, int* tenuApres = nullptr);
    // Vrai si le nom du dossier désigne ce fichier-ci (et non ce qu'un autre y a mis).
    bool porte(const QByteArray& nom) const;
    // Vrai si le système de fichiers a refusé O_TMPFILE et qu'un nom caché est pris.
    bool nomme() const { return !nomCache_.isEmpty(); }

private:
    FichierEnAttente(int dossier, int descripteur, QByteArray nomCache);
    void fermer();

    int dossier_ = -1;
    int descripteur_ = -1;
    QByteArray nomCache_; // vide : fichier sans nom, ou déjà lié
};

// Un nom caché libre à côté de nom (« .nom.XXXXXXXX ») : ouvre le fichier, O_EXCL, et rend
// son descripteur, ou −1 et errno.
int CreerFichierCache(int dossier, const QByteArray& nom, QByteArray& nomCache);
