// Fuzzeur du lecteur WAVE : des octets quelconques passent par tout LireWave (balises,
// en-tête, recherche de « data », longueurs, décodage dans l'état). Une ErreurSignalee est
// une issue prévue ; un plantage, un comportement indéfini ou un invariant violé de l'état
// est une trouvaille.

#include "common/erreur_signalee.h"
#include "fenetre_muette.h"
#include "state/etat_analyse.h"
#include "support/invariants_lecture.h"
#include "wave/lire_wave.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Le lecteur ne lit qu'un chemin : les octets vont dans un fichier en mémoire, rouvert par
// son chemin sous /proc comme le ferait la commande d'ouverture.
class FichierEntree {
public:
    FichierEntree() {
        descripteur_ = ::memfd_create("entree-wave", MFD_CLOEXEC);
        if (descripteur_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        chemin_ = QStringLiteral("/proc/self/fd/%1").arg(descripteur_);
    }
    ~FichierEntree() { ::close(descripteur_); }
    FichierEntree(const FichierEntree&) = delete;
    FichierEntree& operator=(const FichierEntree&) = delete;

    const QString& remplir(const uint8_t* octets, size_t taille) {
        if (::ftruncate(descripteur_, 0) != 0 ||
            ::pwrite(descripteur_, octets, taille, 0) != static_cast<ssize_t>(taille)) {
            std::perror("écriture de l'entrée");
            std::abort();
        }
        return chemin_;
    }

private:
    int descripteur_ = -1;
    QString chemin_;
};

// Faits que le lecteur écrit, remis à leur valeur de départ : chaque entrée se lit comme
// la première du programme. Les tampons d'échantillons n'influent pas sur la lecture.
void RemettreFaits(EtatAnalyse& etat) {
    etat.TailleFichier = 0;
    etat.CodeFormat = 0;
    etat.NbVoies = 0;
    etat.FreqEchant = 0;
    etat.AlignBloc = 0;
    etat.BitsEch = 0;
    etat.BitsEchelle = 0;
    etat.LongData = 0;
    etat.NbPoints = 0;
    etat.DureeSec = 0;
    etat.Max1 = 0;
    etat.Max2 = 0;
    etat.Crete = 0;
    etat.SignalValide = false;
}

struct Banc {
    // L'état (5 Mo) est alloué une fois : le remettre à zéro à chaque entrée coûterait plus
    // que la lecture elle-même.
    std::unique_ptr<EtatAnalyse> etat = std::make_unique<EtatAnalyse>();
    FichierEntree fichier;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
    static Banc banc; // libFuzzer n'offre pas d'autre place pour un état entre deux entrées
    EtatAnalyse& etat = *banc.etat;
    RemettreFaits(etat);
    FenetreMuette fenetre;
    IssueLecture issue;
    SuiviLecture suivi;
    try {
        LireWave(banc.fichier.remplir(octets, taille), etat, fenetre, suivi);
        issue.terminee = true;
    } catch (const ErreurSignalee&) {
        // Fin de fichier atteinte trop tôt : issue prévue.
    }
    issue.volumeCalcule = suivi.volumeCalcule;
    const QString viole = InvariantViole(etat, issue);
    if (!viole.isEmpty()) {
        std::fprintf(stderr, "invariant violé : %s\n", viole.toUtf8().constData());
        __builtin_trap();
    }
    return 0;
}
