#include "lot/lot_dossier.h"

#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"
#include "common/fichier_en_attente.h"
#include "common/nom_systeme.h"
#include "lot/descripteurs_lot.h"
#include "lot/dossiers_sortie.h"
#include "lot/ecriture_groupee.h"
#include "lot/liste_signaux.h"
#include "lot/messages_sorties.h"
#include "lot/plan_sorties.h"
#include "lot/sorties_lot.h"
#include "rendu/fichier_existe.h"
#include "sonagramme/nom_image_sonagramme.h"
#include "state/rapport_erreur.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Resultat {
    int code = LotReussi;
    QStringList messages;
    bool dejaFait = false; // --reprendre : toutes ses sorties étaient là
    bool fini = false;
};

bool NomsDeBaseDistincts(const QStringList& signaux, const PlanSorties& plan,
                         const EcrireMessage& ecrire) {
    QHash<QString, qsizetype> premier;
    for (qsizetype i = 0; i < signaux.size(); ++i) {
        const std::optional<QString> sous = plan.sousDossier(signaux[i]);
        if (!sous) {
            continue; // refusé pour lui-même
        }
        const QString cle = PlanSorties::cle(*sous, signaux[i]);
        const auto deja = premier.constFind(cle);
        if (deja != premier.constEnd()) {
            ecrire(QStringLiteral("Les signaux %1 et %2 ont le même nom de base « %3 » : "
                                  "rien n'est écrit.")
                       .arg(signaux[*deja], signaux[i], NomDeBase(signaux[i])));
            return false;
        }
        premier.insert(cle, i);
    }
    return true;
}

bool CreerDossier(const QString& dossier, const EcrireMessage& ecrire) {
    const std::filesystem::path chemin = OctetsDuNom(dossier).toStdString();
    std::error_code erreur;
    // Un fichier ou un lien pendant à ce nom : le système ne dirait que « existe déjà ».
    if (std::filesystem::exists(std::filesystem::symlink_status(chemin, erreur)) &&
        !std::filesystem::is_directory(chemin, erreur)) {
        ecrire(QStringLiteral("Création du dossier %1 impossible : ce nom est pris par un "
                              "fichier qui n'est pas un dossier.")
                   .arg(dossier));
        return false;
    }
    if (const int numero = CreerDossiersDurables(dossier); numero != 0) {
        ecrire(QStringLiteral("Création du dossier %1 impossible : %2.")
                   .arg(dossier, TexteErreurSysteme(numero)));
        return false;
    }
    return true;
}

// Chaque ligne d'un message, précédée du chemin du signal.
void EcrirePrefixe(const QString& signal, const QString& message, const EcrireMessage& ecrire) {
    for (const QString& ligne : message.split(QLatin1Char('\n'))) {
        ecrire(signal + QStringLiteral(" : ") + ligne);
    }
}

// Les signaux de la ligne de commande puis ceux de la liste.
std::optional<QStringList> Signaux(const OptionsLot& options, const EcrireMessage& ecrire) {
    QStringList signaux = options.signaux;
    if (options.liste) {
        QString erreur;
        const auto liste = LireListeSignaux(*options.liste, erreur);
        if (!liste) {
            ecrire(QStringLiteral("Lecture de la liste %1 impossible : %2.")
                       .arg(*options.liste, erreur));
            return std::nullopt;
        }
        signaux << *liste;
    }
    return signaux;
}

// Un nom que l'écriture groupée sait poser : libre, ou, avec --ecraser, un fichier ordinaire
// modifiable. Tout le reste (lien, dossier, tube, fichier protégé) suit l'écriture d'un
// fichier à la fois, avec ses règles et ses messages.
bool NomSimple(const DossierSortie& dossier, const QByteArray& nom, bool ecraser) {
    struct stat infos {};
    if (::fstatat(dossier.fd(), nom.constData(), &infos, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT;
    }
    return ecraser && S_ISREG(infos.st_mode) &&
           ::faccessat(dossier.fd(), nom.constData(), W_OK, AT_EACCESS) == 0;
}

// L'exécution de --dossier : les signaux, leurs résultats dans l'ordre, l'écriture groupée.
class ExecutionDossier {
public:
    ExecutionDossier(const OptionsLot& options, const QStringList& signaux,
                     const EcrireMessage& ecrire, const AvancementLot& avancement,
                     const EssaiSignal& essai)
        : options_(options), signaux_(signaux), ecrire_(ecrire), avancement_(avancement),
          essai_(essai), plan_(*options.dossier, options.arborescence), dossiers_(*options.dossier),
          resultats_(static_cast<std::size_t>(signaux.size())) {}

    // Ouvre la racine de la sortie et lance l'écriture groupée avec ce nombre de fichiers en
    // attente permis : faux après avoir dit pourquoi.
    bool preparer(std::size_t attente) {
        int erreur = 0;
        const std::shared_ptr<DossierSortie> racine = dossiers_.ouvrir(QString(), erreur);
        if (!racine) {
            const EcrireMessage& ecrire = ecrire_;
            ecrire(QStringLiteral("Création du dossier %1 impossible : %2.")
                       .arg(*options_.dossier, TexteErreurSysteme(erreur)));
            return false;
        }
        groupe_ = std::make_unique<EcritureGroupee>(
            racine,
            [this](std::size_t i, int code, const QStringList& messages) {
                finir(i, code, messages);
            },
            EcritureGroupee::Reglages{attente});
        return true;
    }

    void traiter(AnalyseLot& analyse, std::size_t i);

    // Ce qui a arrêté un travailleur hors du travail d'un signal (son état ne peut être
    // alloué, par exemple) : les signaux qu'il n'a pas finis le disent à la fin.
    void panne(const QString& texte) {
        const std::lock_guard garde(verrou_);
        panne_ = panne_.value_or(texte);
    }

    // Attend les dernières validations ; rend le code de sortie après la ligne finale.
    int conclure() {
        groupe_->terminer();
        // Tous les travailleurs sont arrêtés : un signal qu'aucun n'a fini a échoué.
        for (std::size_t i = 0; i < resultats_.size(); ++i) {
            if (!resultats_[i].fini) {
                finir(i, LotEchecEcriture, {panne_.value_or(QStringLiteral("Erreur inattendue."))});
            }
        }
        const auto compter = [this](int code) {
            return std::count_if(resultats_.begin(), resultats_.end(), [code](const Resultat& r) {
                return r.code == code && !r.dejaFait;
            });
        };
        const auto echecs = compter(LotEchecEcriture);
        const auto refus = compter(LotRefuse);
        const EcrireMessage& ecrire = ecrire_;
        if (options_.reprendre) {
            ecrire(QStringLiteral("Signaux traités : %1 ; refusés : %2 ; en échec d'écriture : "
                                  "%3 ; déjà faits : %4.")
                       .arg(compter(LotReussi))
                       .arg(refus)
                       .arg(echecs)
                       .arg(std::count_if(resultats_.begin(), resultats_.end(),
                                          [](const Resultat& r) { return r.dejaFait; })));
        } else {
            ecrire(QStringLiteral("Signaux traités : %1 ; refusés : %2 ; en échec d'écriture : "
                                  "%3.")
                       .arg(compter(LotReussi))
                       .arg(refus)
                       .arg(echecs));
        }
        return echecs > 0 ? LotEchecEcriture : refus > 0 ? LotRefuse : LotReussi;
    }

private:
    // Le résultat d'un signal est connu ; les messages sortent dans l'ordre des signaux.
    void finir(std::size_t i, int code, const QStringList& messages, bool dejaFait = false) {
        const std::lock_guard garde(verrou_);
        Resultat& r = resultats_[i];
        r.code = code;
        r.messages = messages;
        r.dejaFait = dejaFait;
        r.fini = true;
        ++faits_;
        const std::size_t total = resultats_.size();
        for (; prochain_ < total && resultats_[prochain_].fini; ++prochain_) {
            for (const QString& message : resultats_[prochain_].messages) {
                EcrirePrefixe(signaux_[static_cast<qsizetype>(prochain_)], message, ecrire_);
            }
            resultats_[prochain_].messages.clear();
        }
        if (avancement_) {
            avancement_(faits_, total);
        }
    }

    // Le travail d'un signal ; dit devient vrai dès que son issue est dite ou confiée au
    // groupe.
    void essayer(AnalyseLot& analyse, std::size_t i, const EcrireMessage& ecrire,
                 QStringList& messages, bool& dit);
    // Les sorties d'un signal écrites sans nom et confiées au groupe ; faux si l'une d'elles
    // doit suivre l'écriture d'un fichier à la fois.
    // nomSonagramme : le chemin du sonagramme parmi eux (vide sans --sonagrammes).
    bool deposer(AnalyseLot& analyse, std::size_t i, const QString& sous,
                 const QStringList& chemins, const QString& nomSonagramme, bool& dit);

    const OptionsLot& options_;
    const QStringList& signaux_; // lue seulement : un accès non constant la détacherait
    const EcrireMessage& ecrire_;
    const AvancementLot& avancement_;
    const EssaiSignal& essai_;
    PlanSorties plan_;
    DossiersSortie dossiers_;
    std::unique_ptr<EcritureGroupee> groupe_;
    std::mutex verrou_;
    std::vector<Resultat> resultats_;
    std::size_t faits_ = 0;
    std::size_t prochain_ = 0;
    std::optional<QString> panne_;
};

void ExecutionDossier::traiter(AnalyseLot& analyse, std::size_t i) {
    QStringList messages;
    const EcrireMessage ecrire = [&messages](const QString& message) { messages << message; };
    // Une exception n'arrête que ce signal, compté en échec, s'il n'a pas déjà son issue.
    bool dit = false;
    const int code = AvecRapportLot(ecrire, [&] {
        essayer(analyse, i, ecrire, messages, dit);
        return LotReussi;
    });
    if (code != LotReussi && !dit) {
        finir(i, code, messages);
    }
}

void ExecutionDossier::essayer(AnalyseLot& analyse, std::size_t i, const EcrireMessage& ecrire,
                               QStringList& messages, bool& dit) {
    const QString& signal = signaux_[static_cast<qsizetype>(i)];
    // L'issue est dite une fois, par finir ou par le groupe.
    const auto dire = [&](int code, bool dejaFait = false) {
        dit = true;
        finir(i, code, messages, dejaFait);
    };
    if (essai_) {
        essai_(signal);
    }
    const std::optional<QString> sous = plan_.sousDossier(signal);
    if (!sous) {
        ecrire(TexteHorsRacine(options_.arborescence.value_or(QString())));
        dire(LotRefuse);
        return;
    }
    const QString base = plan_.base(*sous, signal);
    QStringList chemins{base + QStringLiteral(".csv")};
    if (options_.images) {
        chemins << base + ExtensionImage(options_.formatImages);
    }
    // Le sonagramme se reconnaît à son nom : l'image des résultats peut aussi être un PNG.
    const QString nomSonagramme = options_.sonagrammes ? NomImageSonagramme(base) : QString();
    if (options_.sonagrammes) {
        chemins << nomSonagramme;
    }
    if (options_.reprendre) {
        // Ce qui est visible est entier : seules les sorties absentes sont refaites.
        if (const std::optional<QString> refus = RefusSorties(signal, chemins)) {
            ecrire(*refus);
            dire(LotRefuse);
            return;
        }
        chemins.removeIf([](const QString& chemin) { return FichierExiste(chemin); });
        if (chemins.isEmpty()) {
            dire(LotReussi, true);
            return;
        }
    }
    int code = analyse.analyser(signal, options_, ecrire);
    if (code == LotReussi && deposer(analyse, i, *sous, chemins, nomSonagramme, dit)) {
        return; // le groupe, ou l'échec d'une écriture, dit l'issue
    }
    if (code == LotReussi) {
        // Après --reprendre, seules les sorties absentes restent dans chemins.
        std::optional<QString> csv;
        std::vector<ImageLot> images;
        SortiesSonagramme sonagramme;
        for (const QString& c : chemins) {
            if (c == nomSonagramme) {
                sonagramme.image = c;
            } else if (c.endsWith(QLatin1String(".csv"))) {
                csv = c;
            } else {
                images.push_back({c, options_.formatImages});
            }
        }
        code = analyse.ecrireSorties(csv, images, options_.ecraser, ecrire, sonagramme);
    }
    dire(code);
}

bool ExecutionDossier::deposer(AnalyseLot& analyse, std::size_t i, const QString& sous,
                               const QStringList& chemins, const QString& nomSonagramme,
                               bool& dit) {
    if (!options_.reprendre) {
        // Les mêmes refus, dans le même ordre, que l'écriture d'un fichier à la fois.
        if (RefusSorties(signaux_[static_cast<qsizetype>(i)], chemins)) {
            return false;
        }
        for (const QString& chemin : chemins) {
            if (!options_.ecraser && FichierExiste(chemin)) {
                return false;
            }
        }
    }
    int erreur = 0;
    const std::shared_ptr<DossierSortie> dossier = dossiers_.ouvrir(sous, erreur);
    if (!dossier) {
        return false;
    }
    LivraisonSignal livraison{i, options_.ecraser, !options_.reprendre, {}};
    for (const QString& chemin : chemins) {
        const QByteArray nom = OctetsDuNom(QFileInfo(chemin).fileName());
        if (!NomSimple(*dossier, nom, options_.ecraser)) {
            return false;
        }
        std::optional<FichierEnAttente> fichier =
            FichierEnAttente::Ouvrir(dossier->fd(), nom, erreur);
        if (!fichier) {
            return false;
        }
        livraison.sorties.push_back({chemin, dossier, nom, std::move(*fichier)});
    }
    for (SortieEnAttente& sortie : livraison.sorties) {
        try {
            const QByteArray octets = sortie.chemin == nomSonagramme
                                          ? analyse.octetsImageSonagramme(sortie.chemin)
                                      : sortie.chemin.endsWith(QLatin1String(".csv"))
                                          ? analyse.octetsCsv()
                                          : analyse.octetsImage(options_.formatImages);
            erreur = sortie.fichier.ecrire(octets);
        } catch (const ErreurSignalee& e) {
            dit = true;
            finir(i, LotEchecEcriture, {TexteEcritureImpossible(sortie.chemin, e.texte())});
            return true;
        }
        if (erreur != 0) {
            dit = true;
            finir(i, LotEchecEcriture,
                  {TexteEcritureImpossible(sortie.chemin, TexteErreurSysteme(erreur))});
            return true;
        }
    }
    // Dès le dépôt, le groupe seul dira l'issue, même si la suite levait une exception.
    dit = true;
    groupe_->deposer(std::move(livraison));
    return true;
}

} // namespace

std::size_t NombreDeTravailleurs(int demandes, int coeurs, std::size_t signaux) {
    // Au plus quatre par cœur : au-delà, rien ne va plus vite, et chacun tient son propre état
    // (environ 4 Mo) : 1024 travailleurs prenaient 4,6 Go.
    const int voulus = demandes > 0 ? std::min(demandes, TachesParCoeur * coeurs) : coeurs;
    return std::min(static_cast<std::size_t>(std::max(1, voulus)), signaux);
}

int ExecuterDossier(const OptionsLot& options, const ReglagesRegionaux& reglages,
                    const EcrireMessage& ecrire, const AvancementLot& avancement,
                    const EssaiSignal& essai) {
    const std::optional<QStringList> lus = Signaux(options, ecrire);
    if (!lus) {
        return LotRefuse;
    }
    const QStringList& signaux = *lus;
    if (!NomsDeBaseDistincts(signaux, PlanSorties(*options.dossier, options.arborescence),
                             ecrire)) {
        return LotRefuse;
    }
    if (!CreerDossier(*options.dossier, ecrire)) {
        return LotEchecEcriture;
    }
    PreparerTextesDuSysteme();
    const auto total = static_cast<std::size_t>(signaux.size());
    // Chaque travailleur et chaque fichier en attente tient des descripteurs : la limite
    // borne leur nombre, plutôt que de faire échouer les signaux faute de descripteur.
    LeverLimiteDescripteurs();
    const std::size_t ouverts = DescripteursOuverts().value_or(64);
    const std::size_t sorties = 1 + (options.images ? 1 : 0) + (options.sonagrammes ? 1 : 0);
    const bool sousDossiers = options.arborescence.has_value();
    const std::optional<PartageDescripteurs> partage =
        PartagerDescripteurs(NombreDeTravailleurs(options.nombreTaches, CoeursDisponibles(), total),
                             DescripteursPermis(), ouverts, sorties, sousDossiers);
    if (!partage) {
        ecrire(QStringLiteral("Trop peu de fichiers ouverts permis au processus (%1) : il en "
                              "faut au moins %2 ; levez la limite (ulimit -n).")
                   .arg(DescripteursPermis().value_or(0))
                   .arg(DescripteursMinimum(ouverts, sorties, sousDossiers)));
        return LotEchecEcriture;
    }
    const std::size_t taches = partage->travailleurs;
    ExecutionDossier execution(options, signaux, ecrire, avancement, essai);
    if (!execution.preparer(partage->attente)) {
        return LotEchecEcriture;
    }
    std::atomic<std::size_t> suivant{0};
    const auto travailleur = [&] {
        try {
            // État et fenêtre propres à ce travailleur ; les travailleurs occupent déjà les
            // cœurs : le sonagramme de chacun se calcule dans son fil.
            AnalyseLot analyse(reglages, 1);
            for (std::size_t i = suivant.fetch_add(1); i < total; i = suivant.fetch_add(1)) {
                execution.traiter(analyse, i);
            }
        } catch (...) {
            execution.panne(TexteErreur(std::current_exception()));
        }
    };
    if (taches <= 1) {
        travailleur();
    } else {
        std::vector<std::jthread> fils;
        try {
            fils.reserve(taches);
            for (std::size_t t = 0; t < taches; ++t) {
                fils.emplace_back(travailleur);
            }
        } catch (...) {
            // Le système refuse un fil de plus : ceux qui sont lancés font tout le travail.
        }
        if (fils.empty()) {
            travailleur();
        }
    }
    return execution.conclure();
}

int LancerLot(const OptionsLot& options, const ReglagesRegionaux& reglages,
              const EcrireMessage& ecrire, const AvancementLot& avancement) {
    return options.dossier ? ExecuterDossier(options, reglages, ecrire, avancement)
                           : ExecuterLot(options, reglages, ecrire);
}
