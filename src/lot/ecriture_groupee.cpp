#include "lot/ecriture_groupee.h"

#include "common/erreur_systeme.h"
#include "lot/execution_lot.h"
#include "lot/messages_sorties.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Issue {
    int code = LotReussi;
    QStringList messages;
};

// Un dossier par inode : chacun n'est synchronisé qu'une fois.
void Ajouter(std::vector<const DossierSortie*>& dossiers, const DossierSortie* dossier) {
    if (std::none_of(dossiers.begin(), dossiers.end(),
                     [dossier](const DossierSortie* d) { return d->meme(*dossier); })) {
        dossiers.push_back(dossier);
    }
}

// Les noms d'un signal, dans l'ordre de ses sorties. Un nom pris sans --ecraser arrête le
// signal et, en tout ou rien, retire ceux qui viennent d'être posés : les sorties d'un signal
// viennent toutes de lui.
Issue PoserNoms(LivraisonSignal& livraison, std::vector<int>& anciens) {
    Issue issue;
    std::size_t poses = 0;
    for (SortieEnAttente& sortie : livraison.sorties) {
        int ancien = -1;
        const int erreur = livraison.ecraser ? sortie.fichier.remplacer(sortie.nom, &ancien)
                                             : sortie.fichier.lier(sortie.nom);
        if (ancien >= 0) {
            anciens.push_back(ancien);
        }
        if (erreur == 0) {
            ++poses;
            continue;
        }
        if (erreur == EEXIST && !livraison.ecraser) {
            issue = {LotRefuse, {TexteExisteDeja(sortie.chemin)}};
            for (std::size_t k = 0; livraison.toutOuRien && k < poses; ++k) {
                SortieEnAttente& posee = livraison.sorties[k];
                if (posee.fichier.porte(posee.nom)) {
                    ::unlinkat(posee.dossier->fd(), posee.nom.constData(), 0);
                }
            }
        } else {
            issue = {LotEchecEcriture,
                     {TexteEcritureImpossible(sortie.chemin, TexteErreurSysteme(erreur))}};
        }
        break;
    }
    return issue;
}

void Fermer(const std::vector<int>& descripteurs) {
    for (const int descripteur : descripteurs) {
        ::close(descripteur);
    }
}

} // namespace

EcritureGroupee::EcritureGroupee(std::shared_ptr<DossierSortie> verrou, FinLivraison fin,
                                 Reglages reglages)
    : verrou_(std::move(verrou)), fin_(std::move(fin)), reglages_(reglages) {
    try {
        fil_ = std::thread([this] { boucle(); });
    } catch (...) {
        // Le système refuse un fil : chaque dépôt est validé aussitôt, par son travailleur.
    }
}

EcritureGroupee::~EcritureGroupee() {
    terminer();
}

void EcritureGroupee::deposer(LivraisonSignal livraison) {
    if (!fil_.joinable()) {
        const std::lock_guard verrou(mutex_);
        std::vector<LivraisonSignal> seul;
        seul.push_back(std::move(livraison));
        std::vector<int> anciens;
        valider(seul, anciens);
        Fermer(anciens);
        return;
    }
    {
        std::unique_lock verrou(mutex_);
        place_.wait(verrou, [this] { return fichiersEnAttente_ < reglages_.attenteMax; });
        fichiersEnAttente_ += livraison.sorties.size();
        attente_.push_back(std::move(livraison));
    }
    travail_.notify_one();
    // Chaque dépôt ferme un peu plus de fichiers remplacés qu'il n'en apporte : ils ne
    // s'accumulent pas.
    fermerAnciens(8);
}

void EcritureGroupee::fermerAnciens(std::size_t nombre) {
    std::vector<int> aFermer;
    {
        const std::lock_guard verrou(mutex_);
        const std::size_t n = std::min(nombre, anciens_.size());
        aFermer.assign(anciens_.end() - static_cast<std::ptrdiff_t>(n), anciens_.end());
        anciens_.resize(anciens_.size() - n);
    }
    Fermer(aFermer);
}

void EcritureGroupee::terminer() {
    {
        const std::lock_guard verrou(mutex_);
        termine_ = true;
    }
    travail_.notify_one();
    if (fil_.joinable()) {
        fil_.join();
    }
    fermerAnciens(SIZE_MAX);
}

void EcritureGroupee::boucle() {
    std::unique_lock verrou(mutex_);
    for (;;) {
        travail_.wait(verrou, [this] { return termine_ || !attente_.empty(); });
        if (attente_.empty()) {
            return;
        }
        // Tout ce qui attend forme le groupe, aussitôt : ce qui arrive pendant sa validation
        // forme le suivant.
        std::vector<LivraisonSignal> groupe = std::move(attente_);
        attente_.clear();
        fichiersEnAttente_ = 0;
        place_.notify_all();
        verrou.unlock();
        std::vector<int> anciens;
        valider(groupe, anciens);
        groupe.clear(); // ferme les fichiers, retire les noms cachés restés sans lien
        verrou.lock();
        anciens_.insert(anciens_.end(), anciens.begin(), anciens.end());
    }
}

void EcritureGroupee::valider(std::vector<LivraisonSignal>& groupe, std::vector<int>& anciens) {
    // 1. Les octets de tout le groupe sur le disque : un syncfs par système de fichiers.
    std::vector<const DossierSortie*> systemes;
    std::vector<const DossierSortie*> dossiers;
    for (const LivraisonSignal& livraison : groupe) {
        for (const SortieEnAttente& sortie : livraison.sorties) {
            Ajouter(dossiers, sortie.dossier.get());
            if (std::none_of(systemes.begin(), systemes.end(), [&sortie](const DossierSortie* d) {
                    return d->peripherique() == sortie.dossier->peripherique();
                })) {
                systemes.push_back(sortie.dossier.get());
            }
        }
    }
    int erreur = 0;
    for (const DossierSortie* systeme : systemes) {
        if (::syncfs(systeme->fd()) != 0) {
            erreur = errno;
            break;
        }
    }
    std::vector<Issue> issues(groupe.size());
    if (erreur != 0) {
        // Rien n'est rendu visible : chaque signal du groupe est en échec.
        for (std::size_t i = 0; i < groupe.size(); ++i) {
            issues[i] = {LotEchecEcriture,
                         {TexteEcritureImpossible(groupe[i].sorties.front().chemin,
                                                  TexteErreurSysteme(erreur))}};
        }
    } else {
        // 2. Les noms, sous le verrou du dossier : les noms d'un signal sont posés sans
        // qu'une autre exécution pose les siens entre eux.
        const bool verrouille = ::flock(verrou_->fd(), LOCK_EX) == 0;
        for (std::size_t i = 0; i < groupe.size(); ++i) {
            issues[i] = PoserNoms(groupe[i], anciens);
        }
        if (verrouille) {
            ::flock(verrou_->fd(), LOCK_UN);
        }
        // 3. Les noms sur le disque : un fsync par dossier touché.
        for (const DossierSortie* dossier : dossiers) {
            if (::fsync(dossier->fd()) == 0) {
                continue;
            }
            const int numero = errno;
            for (std::size_t i = 0; i < groupe.size(); ++i) {
                for (const SortieEnAttente& sortie : groupe[i].sorties) {
                    if (issues[i].code == LotReussi && sortie.dossier->meme(*dossier)) {
                        issues[i] = {
                            LotEchecEcriture,
                            {TexteEcritureImpossible(sortie.chemin, TexteErreurSysteme(numero))}};
                    }
                }
            }
        }
    }
    for (std::size_t i = 0; i < groupe.size(); ++i) {
        fin_(groupe[i].indice, issues[i].code, issues[i].messages);
    }
}
