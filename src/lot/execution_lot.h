#pragma once

#include "common/reglages_regionaux.h"
#include "lot/options_lot.h"
#include "sonagramme/reglages_sonagramme.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

struct EtatAnalyse;
class FenetreLot;
struct Sonagramme;

// Fichiers du sonagramme à écrire avec ceux de la transformée.
struct SortiesSonagramme {
    std::optional<QString> image; // .png ou .bmp
    std::optional<QString> csv;
};

// Une image des résultats à écrire, et son format.
struct ImageLot {
    QString chemin;
    FormatImage format = FormatImage::Bmp;
};

// Codes de sortie de sonagrix-lot.
enum CodeSortieLot { LotReussi = 0, LotEchecEcriture = 1, LotRefuse = 2 };

using EcrireMessage = std::function<void(const QString&)>;

// L'état d'analyse et la fenêtre sans écran d'un travailleur du lot, remis à neuf pour
// chaque signal : deux signaux ne partagent rien.
class AnalyseLot {
public:
    // filsSonagramme : fils du calcul d'un sonagramme (0 : un par cœur).
    explicit AnalyseLot(const ReglagesRegionaux& reglages, int filsSonagramme = 0);
    ~AnalyseLot();
    AnalyseLot(const AnalyseLot&) = delete;
    AnalyseLot& operator=(const AnalyseLot&) = delete;

    // Lit le signal, fixe l'intervalle avec les règles de la saisie et calcule la
    // transformée : LotReussi, ou LotRefuse après avoir dit pourquoi.
    int analyser(const QString& signal, const OptionsLot& options, const EcrireMessage& ecrire);
    // Nom de la transformée que l'ouverture du signal analysé propose.
    QString nomCsv() const;
    // Octets des sorties de la dernière analyse ; l'image lève ErreurSignalee si elle ne
    // peut être codée.
    QByteArray octetsCsv() const;
    QByteArray octetsImage(FormatImage format) const;
    // Sonagramme de la dernière analyse, demandé par les options : image (PNG ou BMP d'après
    // le nom) et CSV des niveaux. Calculé une fois, pendant la transformée.
    QByteArray octetsImageSonagramme(const QString& nom);
    QByteArray octetsCsvSonagramme();
    // Écrit le CSV, les images et le sonagramme demandés de la dernière analyse : LotReussi,
    // LotRefuse (fichier présent sans ecraser) ou LotEchecEcriture. Sans ecraser, rien n'est
    // jamais remplacé, même un fichier créé pendant l'écriture.
    int ecrireSorties(const std::optional<QString>& csv, const std::vector<ImageLot>& images,
                      bool ecraser, const EcrireMessage& ecrire,
                      const SortiesSonagramme& sonagramme = {});

    // Attend le calcul du sonagramme encore en cours, s'il y en a un.
    void finirCalculs();

private:
    ReglagesRegionaux reglages_;
    QString signal_;
    std::unique_ptr<EtatAnalyse> etat_;
    std::unique_ptr<FenetreLot> fenetre_;
    int filsSonagramme_ = 0;
    std::optional<ReglagesSonagramme> reglagesSonagramme_; // jugés par analyser
    // Lancé par analyser, pendant que la transformée se calcule : lit l'état sans l'écrire.
    std::future<std::shared_ptr<const Sonagramme>> sonagrammeEnCours_;
    std::shared_ptr<const Sonagramme> sonagramme_;

    const Sonagramme& sonagramme();
};

// Le rapport d'erreurs du lot : le travail d'un signal rend son code ; une exception qu'il
// laisse passer (mémoire épuisée, faute du programme) est dite par ecrire avec le texte de la
// boîte d'erreur de la fenêtre, et le signal compte comme un échec. Rien n'arrête le lot.
int AvecRapportLot(const EcrireMessage& ecrire, const std::function<int()>& travail);

// Pour le seul processus de sonagrix-lot, qui n'exécute qu'un signal avant de finir :
// l'analyse n'est plus rendue, la fin du processus rend sa mémoire d'un coup.
void LaisserLaMemoireALaFinDuProcessus();

// La forme à un signal : analyse puis écriture des fichiers demandés, nombres au
// séparateur des réglages donnés. Chaque message destiné à l'utilisateur passe par ecrire.
int ExecuterLot(const OptionsLot& options, const ReglagesRegionaux& reglages,
                const EcrireMessage& ecrire);
