#pragma once

#include "common/fichier_en_attente.h"
#include "lot/dossiers_sortie.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Un fichier de sortie d'un signal, écrit sans nom, qui attend d'être rendu visible.
struct SortieEnAttente {
    QString chemin; // pour les messages
    std::shared_ptr<DossierSortie> dossier;
    QByteArray nom;
    FichierEnAttente fichier;
};

// Les sorties d'un signal, rendues visibles ensemble, dans leur ordre.
struct LivraisonSignal {
    std::size_t indice = 0;
    bool ecraser = false;   // remplacer un fichier présent (le dernier écrivain l'emporte)
    bool toutOuRien = true; // un nom déjà pris retire les sorties déjà liées de ce signal
    std::vector<SortieEnAttente> sorties;
};

// Issue d'un signal livré : code de sortie du lot et messages.
using FinLivraison = std::function<void(std::size_t indice, int code, const QStringList& messages)>;

// Écriture groupée des sorties de --dossier : les fichiers finis attendent en groupe ; dès
// que le fil de validation est libre, il prend tout ce qui attend : un seul syncfs met tous
// leurs octets sur le disque, puis chaque fichier prend son nom (linkat, ou renameat pour un
// remplacement), puis chaque dossier touché est mis sur le disque (fsync). Pendant qu'un
// groupe est validé, le suivant se forme : plus le disque est lent, plus les groupes sont
// gros, et un fichier seul n'attend jamais un délai. Un syncfs en échec ne rend visible
// aucun fichier du groupe. Un seul fil de validation sert tous les travailleurs, qui ne
// l'attendent que lorsque trop de fichiers sont en attente : un travailleur qui validerait son
// propre groupe arrêterait son calcul le temps de son syncfs, et les syncfs de tous se
// recouvriraient (mesuré 1,2 à 1,3 fois plus lent sur 1000 signaux).
class EcritureGroupee {
public:
    struct Reglages {
        std::size_t attenteMax = 1024; // fichiers ouverts en attente, au plus, hors groupe validé
    };

    // verrou : dossier racine de la sortie, verrouillé (flock) pendant que les noms d'un
    // groupe sont posés : deux exécutions dans le même dossier ne mêlent jamais les sorties
    // d'un signal. fin est appelée depuis le fil de validation, un signal à la fois.
    EcritureGroupee(std::shared_ptr<DossierSortie> verrou, FinLivraison fin, Reglages reglages);
    EcritureGroupee(std::shared_ptr<DossierSortie> verrou, FinLivraison fin)
        : EcritureGroupee(std::move(verrou), std::move(fin), Reglages{}) {}
    ~EcritureGroupee();
    EcritureGroupee(const EcritureGroupee&) = delete;
    EcritureGroupee& operator=(const EcritureGroupee&) = delete;

    void deposer(LivraisonSignal livraison);
    // Valide ce qui attend encore et attend la fin du fil de validation.
    void terminer();

private:
    void boucle();
    // anciens reçoit les fichiers remplacés, encore tenus ouverts.
    void valider(std::vector<LivraisonSignal>& groupe, std::vector<int>& anciens);
    // Ferme au plus nombre des fichiers remplacés : chaque fermeture rend leur place au
    // système, hors du fil de validation.
    void fermerAnciens(std::size_t nombre);

    std::shared_ptr<DossierSortie> verrou_;
    FinLivraison fin_;
    Reglages reglages_;
    std::mutex mutex_;
    std::condition_variable travail_;
    std::condition_variable place_;
    std::vector<LivraisonSignal> attente_;
    std::size_t fichiersEnAttente_ = 0;
    std::vector<int> anciens_; // fichiers remplacés, à fermer par les travailleurs
    bool termine_ = false;
    std::thread fil_;
};
