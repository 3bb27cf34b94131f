#include "lot/lot_dossier.h"

#include "common/erreur_systeme.h"
#include "lot/liste_signaux.h"
#include "state/rapport_erreur.h"
#include "wave/nom_base.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct Resultat {
    int code = LotReussi;
    QStringList messages;
    bool fini = false;
};

// Nom de fichier du nom de base : ce qui suit le dernier « / ».
QString NomDeBase(const QString& signal) {
    return QFileInfo(NomBaseDe(signal)).fileName();
}

bool NomsDeBaseDistincts(const QStringList& signaux, const EcrireMessage& ecrire) {
    QHash<QString, qsizetype> premier;
    for (qsizetype i = 0; i < signaux.size(); ++i) {
        const QString nom = NomDeBase(signaux[i]);
        const auto deja = premier.constFind(nom);
        if (deja != premier.constEnd()) {
            ecrire(QStringLiteral("Les signaux %1 et %2 ont le même nom de base « %3 » : "
                                  "rien n'est écrit.")
                       .arg(signaux[*deja], signaux[i], nom));
            return false;
        }
        premier.insert(nom, i);
    }
    return true;
}

bool CreerDossier(const QString& dossier, const EcrireMessage& ecrire) {
    const std::filesystem::path chemin = QFile::encodeName(dossier).toStdString();
    std::error_code erreur;
    // Un fichier ou un lien pendant à ce nom : le système ne dirait que « existe déjà ».
    if (std::filesystem::exists(std::filesystem::symlink_status(chemin, erreur)) &&
        !std::filesystem::is_directory(chemin, erreur)) {
        ecrire(QStringLiteral("Création du dossier %1 impossible : ce nom est pris par un "
                              "fichier qui n'est pas un dossier.")
                   .arg(dossier));
        return false;
    }
    std::filesystem::create_directories(chemin, erreur);
    if (erreur) {
        ecrire(QStringLiteral("Création du dossier %1 impossible : %2.")
                   .arg(dossier, TexteErreurSysteme(erreur.value())));
        return false;
    }
    return true;
}

Resultat Traiter(AnalyseLot& analyse, const QString& signal, const OptionsLot& options,
                 const QDir& dossier, const EssaiSignal& essai) {
    Resultat r;
    const EcrireMessage garder = [&r](const QString& message) { r.messages << message; };
    r.code = AvecRapportLot(garder, [&] {
        if (essai) {
            essai(signal);
        }
        const int code = analyse.analyser(signal, options, garder);
        if (code != LotReussi) {
            return code;
        }
        const QString base = dossier.filePath(NomDeBase(signal));
        return analyse.ecrireSorties(
            base + QStringLiteral(".csv"),
            options.images ? std::optional<QString>(base + QStringLiteral(".bmp")) : std::nullopt,
            options.ecraser, garder);
    });
    return r;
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

} // namespace

int CoeursDisponibles() {
    cpu_set_t coeurs;
    CPU_ZERO(&coeurs);
    if (sched_getaffinity(0, sizeof coeurs, &coeurs) == 0) {
        return std::max(1, CPU_COUNT(&coeurs));
    }
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

int ExecuterDossier(const OptionsLot& options, const ReglagesRegionaux& reglages,
                    const EcrireMessage& ecrire, const AvancementLot& avancement,
                    const EssaiSignal& essai) {
    const std::optional<QStringList> lus = Signaux(options, ecrire);
    if (!lus) {
        return LotRefuse;
    }
    // Lue seulement par les travailleurs : un accès non constant détacherait la liste.
    const QStringList& signaux = *lus;
    if (!NomsDeBaseDistincts(signaux, ecrire)) {
        return LotRefuse;
    }
    if (!CreerDossier(*options.dossier, ecrire)) {
        return LotEchecEcriture;
    }
    const QDir dossier(*options.dossier);
    const auto total = static_cast<std::size_t>(signaux.size());

    // Les résultats attendent leur tour : les messages sortent dans l'ordre des signaux.
    std::vector<Resultat> resultats(total);
    std::mutex verrou;
    std::size_t faits = 0;
    std::size_t prochain = 0;
    std::atomic<std::size_t> suivant{0};
    // Les messages des signaux finis, dans l'ordre, tant que le suivant l'est ; sous verrou.
    const auto ecrireDansLOrdre = [&] {
        for (; prochain < total && resultats[prochain].fini; ++prochain) {
            for (const QString& message : resultats[prochain].messages) {
                EcrirePrefixe(signaux[static_cast<qsizetype>(prochain)], message, ecrire);
            }
            resultats[prochain].messages.clear();
        }
    };
    // Ce qui a arrêté un travailleur hors du travail d'un signal (son état ne peut être
    // alloué, par exemple) : les signaux qu'il n'a pas finis le disent à la fin.
    std::optional<QString> panne;
    const auto travailleur = [&] {
        try {
            AnalyseLot analyse(reglages); // état et fenêtre propres à ce travailleur
            for (;;) {
                const std::size_t i = suivant.fetch_add(1);
                if (i >= total) {
                    return;
                }
                Resultat r =
                    Traiter(analyse, signaux[static_cast<qsizetype>(i)], options, dossier, essai);
                const std::lock_guard garde(verrou);
                resultats[i] = std::move(r);
                resultats[i].fini = true;
                ++faits;
                ecrireDansLOrdre();
                if (avancement) {
                    avancement(faits, total);
                }
            }
        } catch (...) {
            const QString texte = TexteErreur(std::current_exception());
            const std::lock_guard garde(verrou);
            panne = panne.value_or(texte);
        }
    };
    const int demandes = options.nombreTaches > 0 ? options.nombreTaches : CoeursDisponibles();
    const auto taches = std::min(static_cast<std::size_t>(demandes), total);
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
    // Tous les travailleurs sont arrêtés : un signal qu'aucun n'a fini a échoué.
    for (Resultat& r : resultats) {
        if (!r.fini) {
            r = {LotEchecEcriture, {panne.value_or(QStringLiteral("Erreur inattendue."))}, true};
        }
    }
    ecrireDansLOrdre();

    const auto compter = [&resultats](int code) {
        return std::count_if(resultats.begin(), resultats.end(),
                             [code](const Resultat& r) { return r.code == code; });
    };
    const auto echecs = compter(LotEchecEcriture);
    const auto refus = compter(LotRefuse);
    ecrire(QStringLiteral("Signaux traités : %1 ; refusés : %2 ; en échec d'écriture : %3.")
               .arg(compter(LotReussi))
               .arg(refus)
               .arg(echecs));
    return echecs > 0 ? LotEchecEcriture : refus > 0 ? LotRefuse : LotReussi;
}

int LancerLot(const OptionsLot& options, const ReglagesRegionaux& reglages,
              const EcrireMessage& ecrire, const AvancementLot& avancement) {
    return options.dossier ? ExecuterDossier(options, reglages, ecrire, avancement)
                           : ExecuterLot(options, reglages, ecrire);
}
