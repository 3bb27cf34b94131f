#include "lot/execution_lot.h"

#include "common/chemin_absolu.h"
#include "common/ecriture_posix.h"
#include "common/erreur_signalee.h"
#include "common/erreur_systeme.h"
#include "common/fichier_atomique.h"
#include "common/nom_systeme.h"
#include "fourier/commande_tfr.h"
#include "fourier/etat_depart.h"
#include "lot/calcul_lot.h"
#include "lot/dessin_lot.h"
#include "lot/fenetre_lot.h"
#include "lot/messages_sorties.h"
#include "lot/remise_a_neuf.h"
#include "lot/sorties_lot.h"
#include "rendu/csv_transformee.h"
#include "rendu/fichier_existe.h"
#include "rendu/textes_resultat.h"
#include "sonagramme/calcul_sonagramme.h"
#include "sonagramme/csv_sonagramme.h"
#include "sonagramme/nom_image_sonagramme.h"
#include "sonagramme/signal_de_l_etat.h"
#include "sonagramme/trames.h"
#include "state/entier_valide.h"
#include "state/etat_analyse.h"
#include "state/rapport_erreur.h"
#include "wave/commande_ouvrir.h"

#include <atomic>
#include <cerrno>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Ecrire = EcrireMessage;

void EcrireMessages(FenetreLot& fenetre, const Ecrire& ecrire) {
    for (const QString& message : fenetre.messages()) {
        ecrire(message);
    }
    fenetre.messages().clear();
}

// Donne au champ le texte voulu, comme une frappe : vrai si la valeur a été retenue.
bool Saisir(FenetreLot& fenetre, Champ champ, const QString& texte, const Ecrire& ecrire) {
    if (texte.isEmpty()) {
        ecrire(TexteEntierInvalide());
        return false;
    }
    try {
        const IssueSaisie issue = fenetre.saisir(champ, texte);
        fenetre.messages().clear(); // le refus dit déjà ce que disent les boîtes
        if (!issue.retenue) {
            ecrire(issue.refus);
        }
        return issue.retenue;
    } catch (...) {
        ecrire(TexteErreur(std::current_exception()));
        return false;
    }
}

bool FixerIntervalle(EtatAnalyse& etat, FenetreLot& fenetre, const OptionsLot& options,
                     const Ecrire& ecrire) {
    if (options.exposant && etat.NbPoints >= 2) {
        // Le plus court intervalle d'abord, pour que le premier point soit jugé seul.
        fenetre.definirTexteChamp(Champ::Expo, QStringLiteral("1"));
    }
    if (options.debut && !Saisir(fenetre, Champ::Ana1, *options.debut, ecrire)) {
        return false;
    }
    return !options.exposant || Saisir(fenetre, Champ::Expo, *options.exposant, ecrire);
}

// Réglages du sonagramme d'un signal lu : ceux des options, sinon ceux qui lui conviennent.
// --fenetre vaut pour la transformée et pour le sonagramme ; sans elle, le sonagramme prend
// Hann.
std::optional<ReglagesSonagramme> ReglagesDuLot(const EtatAnalyse& etat, const OptionsLot& options,
                                                const Ecrire& ecrire) {
    ReglagesSonagramme r = ReglagesParDefaut(etat.FreqEchant);
    if (options.fenetre) {
        r.fenetre = options.fenetreAnalyse;
    }
    if (options.tailleSonagramme > 0) {
        r.taille = options.tailleSonagramme;
        r.pas = r.taille / 4;
    }
    if (options.pasSonagramme > 0) {
        r.pas = options.pasSonagramme;
    } else if (options.pas) {
        // Sans --taille, le pas n'est jugé qu'avec la taille qui convient au signal.
        QString refus;
        const std::optional<int> h = LirePas(*options.pas, r.taille, refus);
        if (!h) {
            ecrire(refus);
            return std::nullopt;
        }
        r.pas = *h;
    }
    if (options.dynamiqueSonagramme > 0) {
        r.dynamique = options.dynamiqueSonagramme;
    }
    if (NombreTrames(etat.NbPoints, r.taille, r.pas) == 0) {
        ecrire(QStringLiteral("Aucune trame : le signal a moins de %1 échantillons").arg(r.taille));
        return std::nullopt;
    }
    return r;
}

struct Sortie {
    QString chemin;
    std::function<QByteArray()> octets;
};

// Retire les fichiers que cette écriture vient de créer, s'ils sont toujours les siens.
void RetirerCrees(const std::vector<std::pair<QString, struct stat>>& crees) {
    for (const auto& [chemin, cree] : crees) {
        struct stat maintenant {};
        const QByteArray nom = OctetsDuNom(chemin);
        if (::lstat(nom.constData(), &maintenant) == 0 && maintenant.st_dev == cree.st_dev &&
            maintenant.st_ino == cree.st_ino) {
            ::unlink(nom.constData());
        }
    }
}

// « - » : la sortie standard, pour un tube ; rien d'autre n'y est écrit (les messages vont sur
// l'erreur standard).
bool VersSortieStandard(const QString& chemin) {
    return chemin == QLatin1String("-");
}

int EcrireSorties(const QString& signal, const std::vector<Sortie>& sorties, bool ecraser,
                  const Ecrire& ecrire) {
    QStringList chemins;
    for (const Sortie& sortie : sorties) {
        chemins << sortie.chemin;
    }
    if (const std::optional<QString> refus = RefusSorties(signal, chemins)) {
        ecrire(*refus);
        return LotRefuse;
    }
    for (const Sortie& sortie : sorties) {
        if (!ecraser && !VersSortieStandard(sortie.chemin) && FichierExiste(sortie.chemin)) {
            ecrire(TexteExisteDeja(sortie.chemin));
            return LotRefuse;
        }
    }
    // Sans --ecraser, chaque fichier est créé sans remplacement possible : un nom pris
    // entre-temps par un autre programme est refusé, et les fichiers déjà créés de ce signal
    // sont retirés, pour que ses sorties viennent toutes de lui.
    std::vector<std::pair<QString, struct stat>> crees;
    for (const Sortie& sortie : sorties) {
        try {
            if (VersSortieStandard(sortie.chemin)) {
                if (!EcrireTout(STDOUT_FILENO, sortie.octets())) {
                    Echec(errno);
                }
                continue;
            }
            if (ecraser) {
                EcrireFichierRemplace(sortie.chemin, sortie.octets());
                continue;
            }
            if (!CreerFichierNouveau(sortie.chemin, sortie.octets())) {
                RetirerCrees(crees);
                ecrire(TexteExisteDeja(sortie.chemin));
                return LotRefuse;
            }
            struct stat cree {};
            ::lstat(OctetsDuNom(sortie.chemin).constData(), &cree);
            crees.emplace_back(sortie.chemin, cree);
        } catch (const ErreurSignalee& e) {
            ecrire(TexteEcritureImpossible(sortie.chemin, e.texte()));
            return LotEchecEcriture;
        }
    }
    return LotReussi;
}

} // namespace

AnalyseLot::AnalyseLot(const ReglagesRegionaux& reglages, int filsSonagramme)
    : reglages_(reglages), etat_(std::make_unique<EtatAnalyse>()), filsSonagramme_(filsSonagramme) {
}

AnalyseLot::~AnalyseLot() = default;

void AnalyseLot::finirCalculs() {
    if (sonagrammeEnCours_.valid()) {
        sonagrammeEnCours_.wait();
    }
}

int AnalyseLot::analyser(const QString& signal, const OptionsLot& options, const Ecrire& ecrire) {
    // Le sonagramme du signal précédent lit encore l'état : il finit d'abord.
    finirCalculs();
    sonagrammeEnCours_ = {};
    sonagramme_.reset();
    reglagesSonagramme_.reset();
    // Un état neuf, comme au lancement de la forme à un signal, sans nouvelle allocation.
    RemettreANeuf(*etat_);
    signal_ = signal;
    EtatAnalyse& etat = *etat_;
    etat.JournalDesactive = true; // le lot ne tient pas de journal
    PreparerEtatDepart(etat, reglages_);
    etat.Fenetre = options.fenetreAnalyse;
    etat.Echelle = options.echelleModule;
    fenetre_ = std::make_unique<FenetreLot>(etat);
    FenetreLot& fenetre = *fenetre_;

    try {
        OuvrirChemin(etat, fenetre, signal);
    } catch (...) {
        EcrireMessages(fenetre, ecrire);
        ecrire(TexteErreur(std::current_exception()));
        return LotRefuse;
    }
    if (!etat.SignalValide) {
        EcrireMessages(fenetre, ecrire);
        return LotRefuse;
    }
    fenetre.messages().clear(); // avertissements d'un signal utilisable : rien à signaler
    if (!FixerIntervalle(etat, fenetre, options, ecrire)) {
        return LotRefuse;
    }
    if (CalculeUnSonagramme(options)) {
        reglagesSonagramme_ = ReglagesDuLot(etat, options, ecrire);
        if (!reglagesSonagramme_) {
            return LotRefuse;
        }
        sonagrammeEnCours_ = std::async(std::launch::async,
                                        [&etat, r = *reglagesSonagramme_, fils = filsSonagramme_] {
                                            auto s = std::make_shared<Sonagramme>();
                                            CalculerSonagrammeLot(SignalDeLEtat(etat), r, *s, fils);
                                            return std::shared_ptr<const Sonagramme>(std::move(s));
                                        });
    }
    LanceTFRClick(etat, fenetre);
    return LotReussi;
}

QString AnalyseLot::nomCsv() const {
    return etat_->NomCsv;
}

QByteArray AnalyseLot::octetsCsv() const {
    return OctetsTransformee(*etat_);
}

QByteArray AnalyseLot::octetsImage(FormatImage format) const {
    // L'image nomme le chemin absolu, comme la boîte d'ouverture de la fenêtre le donne ;
    // messages et nom du CSV gardent le chemin tel qu'il est écrit.
    TextesResultat textes = TextesDesChamps(*fenetre_);
    textes.NomWave = CheminAbsolu(signal_);
    return DessinerImageLot(*etat_, textes, format);
}

const Sonagramme& AnalyseLot::sonagramme() {
    if (!sonagramme_) {
        sonagramme_ = sonagrammeEnCours_.get();
    }
    return *sonagramme_;
}

QByteArray AnalyseLot::octetsImageSonagramme(const QString& nom) {
    // Les polices se chargent pendant que les trames se calculent.
    PreparerPoliceSonagrammeLot();
    const Sonagramme& s = sonagramme();
    return DessinerSonagrammeLot(s, reglages_.separateurDecimal,
                                 FormatImageDeNom(nom).value_or(FormatImage::Png));
}

QByteArray AnalyseLot::octetsCsvSonagramme() {
    return OctetsCsvSonagramme(sonagramme(), reglages_.separateurDecimal);
}

int AnalyseLot::ecrireSorties(const std::optional<QString>& csv,
                              const std::vector<ImageLot>& images, bool ecraser,
                              const Ecrire& ecrire, const SortiesSonagramme& sonagramme) {
    std::vector<Sortie> sorties;
    if (csv) {
        sorties.push_back({*csv, [this] { return octetsCsv(); }});
    }
    for (const ImageLot& image : images) {
        sorties.push_back(
            {image.chemin, [this, format = image.format] { return octetsImage(format); }});
    }
    if (sonagramme.image && reglagesSonagramme_) {
        sorties.push_back({*sonagramme.image, [this, &sonagramme] {
                               return octetsImageSonagramme(*sonagramme.image);
                           }});
    }
    if (sonagramme.csv && reglagesSonagramme_) {
        sorties.push_back({*sonagramme.csv, [this] { return octetsCsvSonagramme(); }});
    }
    return EcrireSorties(signal_, sorties, ecraser, ecrire);
}

int AvecRapportLot(const Ecrire& ecrire, const std::function<int()>& travail) {
    try {
        return travail();
    } catch (...) {
        ecrire(TexteErreur(std::current_exception()));
        return LotEchecEcriture;
    }
}

namespace {

// Rendre l'analyse d'un gros signal (ses échantillons, un sonagramme de 15 Mo) page par page,
// pendant que vivent les fils du calcul, coûte des millisecondes que la fin du processus ne
// coûte pas. Gardée ici, elle reste atteignable : ce n'est pas une fuite.
std::atomic<bool> memoireLaisseeALaFin{false};
std::atomic<AnalyseLot*> analyseLaissee{nullptr};

} // namespace

void LaisserLaMemoireALaFinDuProcessus() {
    memoireLaisseeALaFin = true;
}

int ExecuterLot(const OptionsLot& options, const ReglagesRegionaux& reglages,
                const Ecrire& ecrire) {
    return AvecRapportLot(ecrire, [&] {
        std::unique_ptr<AnalyseLot> tenue = std::make_unique<AnalyseLot>(reglages);
        AnalyseLot& analyse = *tenue;
        if (memoireLaisseeALaFin) {
            delete analyseLaissee.exchange(tenue.release());
        }
        // Laissée en vie, l'analyse ne joint plus son calcul en disparaissant : aucun fil ne
        // doit encore la lire quand le processus finit.
        struct FinDesCalculs {
            AnalyseLot& analyse;
            ~FinDesCalculs() { analyse.finirCalculs(); }
        } finDesCalculs{analyse};
        const int code = analyse.analyser(options.signal, options, ecrire);
        if (code != LotReussi) {
            return code;
        }
        std::optional<QString> csv = options.csv;
        if (!csv && !options.bmp && !options.png && !options.sonagramme && !options.sonagrammeCsv) {
            csv = analyse.nomCsv(); // le nom que l'ouverture propose pour la transformée
        }
        std::vector<ImageLot> images;
        if (options.bmp) {
            images.push_back({*options.bmp, FormatImage::Bmp});
        }
        if (options.png) {
            images.push_back({*options.png, FormatImage::Png});
        }
        return analyse.ecrireSorties(csv, images, options.ecraser, ecrire,
                                     {options.sonagramme, options.sonagrammeCsv});
    });
}
