/*
 * Plays part of the loaded signal from the window's thread, while a LecteurSon in its own thread
 * does the sound work. Requests and events cross between the threads as queued calls, events
 * passing through a relay object. Each request has a number, so events from an earlier one are
 * ignored. A timer restarted by the start and position events gives up on a silent reader. Stop,
 * normal end and failure all meet in terminer, which returns to Repos and writes the journal.
 */
#include "ecoute/ecoute.h"

#include "ecoute/textes_ecoute.h"
#include "state/dialogues.h"
#include "state/etat_analyse.h"
#include "state/fenetre.h"
#include "state/journal.h"
#include "state/rapport_erreur.h"
#include "state/signal_charge.h"

#include <QThread>
#include <algorithm>

// Boîte aux lettres du lecteur dans le fil de la fenêtre : elle survit à l'écoute quand le
// lecteur reste bloqué, et ne transmet plus rien une fois l'écoute détruite.
class RelaisEcoute : public QObject {
public:
    // Emptied when Ecoute is destroyed, so events still queued at that moment find nothing to
    // call.
    std::function<void(const EvenementEcoute&)> recevoir;
};

Ecoute::Ecoute(EtatAnalyse& etat, Fenetre& fenetre, VuesEcoute& vues)
    : analyse_(etat), fenetre_(fenetre), vues_(vues) {
    garde_.setSingleShot(true);
    connect(&garde_, &QTimer::timeout, this,
            [this] { AvecRapportErreurs(fenetre_.dialogues(), [this] { delaiEcoule(); }); });
}

Ecoute::~Ecoute() {
    // The thread is created at the first playback: without one there is nothing to release.
    if (fil_ == nullptr) {
        return;
    }
    relais_->recevoir = nullptr;
    LecteurSon* lecteur = lecteur_;
    QThread* fil = fil_;
    // The reader is deleted in its own thread, after the calls already queued for it, and only
    // then is the event loop told to quit.
    QMetaObject::invokeMethod(
        lecteur,
        [lecteur, fil] {
            delete lecteur;
            fil->quit();
        },
        Qt::QueuedConnection);
    // Un fil resté dans le serveur son n'est pas attendu : il est laissé, avec son relais,
    // jusqu'à la fin du processus.
    if (fil->wait(QDeadlineTimer(lecteurBloque_ ? 0 : 2000))) {
        // These can go only once the thread has ended, because the reader's callback holds the
        // relay's address.
        delete fil;
        delete relais_;
    }
}

// Creates the relay, reader and thread at the first playback and keeps them for the next ones. The
// relay belongs to the calling thread, so the events queued to it run there.
void Ecoute::preparerFil() {
    if (fil_ != nullptr) {
        return;
    }
    relais_ = new RelaisEcoute;
    relais_->recevoir = [this](const EvenementEcoute& e) {
        AvecRapportErreurs(fenetre_.dialogues(), [this, &e] { recevoir(e); });
    };
    // The callback captures the relay and not this, so a reader that outlives Ecoute never touches
    // a destroyed object.
    RelaisEcoute* relais = relais_;
    lecteur_ = new LecteurSon([relais](const EvenementEcoute& e) {
        QMetaObject::invokeMethod(
            relais,
            [relais, e] {
                if (relais->recevoir) {
                    relais->recevoir(e);
                }
            },
            Qt::QueuedConnection);
    });
    fil_ = new QThread;
    fil_->setObjectName(QStringLiteral("Ecoute"));
    // Moved before the thread starts, so that the calls queued to the reader run in that thread.
    lecteur_->moveToThread(fil_);
    fil_->start();
}

void Ecoute::ecouterIntervalle() {
    if (!SignalCharge(analyse_, fenetre_.dialogues())) {
        return;
    }
    ecouter(analyse_.DebutAna, analyse_.FinAna, QStringLiteral("de l'intervalle"));
}

void Ecoute::ecouterSignal() {
    if (!SignalCharge(analyse_, fenetre_.dialogues())) {
        return;
    }
    // DebutVue is an offset that starts at 0 and frames are numbered from 1: an offset of 0 plays
    // from frame 1. Playback runs to the end of the signal, not just of the view.
    ecouter(analyse_.DebutVue + 1, analyse_.NbPoints, QStringLiteral("du signal"));
}

void Ecoute::ecouter(int32_t premiere, int32_t derniere, const QString& quoi) {
    // Both bounds are included and brought back within 1 to NbPoints. An empty signal gives a last
    // frame of 0, so nothing is played and no message is shown.
    premiere = std::max(premiere, 1);
    derniere = std::min(derniere, analyse_.NbPoints);
    if (premiere > derniere) {
        return;
    }
    if (lecteurBloque_) {
        // Refusée sans redemander au serveur, la commande est écrite au journal comme une
        // écoute abandonnée : d'abord la ligne, puis la boîte.
        EcrireTrace(analyse_, QStringLiteral(" : écoute ") + quoi +
                                  QStringLiteral(" impossible : ") + TexteServeurMuet());
        fenetre_.dialogues().avertissement(TexteServeurMuet());
        return;
    }
    // The previous playback is stopped before the fields below change, because its journal line
    // still uses quoi_, premiere_ and entendues_.
    arreter();
    auto extrait = std::make_shared<ExtraitEcoute>();
    extrait->signal = SignalEcoute{analyse_.BitsEchelle, analyse_.NbVoies, analyse_.FreqEchant};
    extrait->premiere = premiere;
    // The reader gets its own copy, as the signal may be replaced while it plays. The channels are
    // indexed by frame number: frames 5 to 8 copy the elements 5 to 8, hence the + 1 on the end
    // iterator.
    extrait->canal1.assign(analyse_.Canal1.begin() + premiere,
                           analyse_.Canal1.begin() + derniere + 1);
    if (analyse_.NbVoies == 2) {
        extrait->canal2.assign(analyse_.Canal2.begin() + premiere,
                               analyse_.Canal2.begin() + derniere + 1);
    }
    premiere_ = premiere;
    derniere_ = derniere;
    entendues_ = 0;
    quoi_ = quoi;
    extrait_ = extrait;
    preparerFil();
    // From here on, events still in flight from the previous playback carry an outdated number.
    const uint64_t numero = ++numero_;
    LecteurSon* lecteur = lecteur_;
    // Le lecteur abandonne un serveur muet avant que la fenêtre ne cesse de l'attendre.
    const std::chrono::milliseconds attente = delai * 3 / 4;
    QMetaObject::invokeMethod(
        lecteur,
        [lecteur, numero, extrait, attente] { lecteur->demarrer(numero, extrait, attente); },
        Qt::QueuedConnection);
    changerEtat(Etat::Demandee);
    garde_.start(delai);
}

void Ecoute::arreter() {
    if (!enCours()) {
        return;
    }
    LecteurSon* lecteur = lecteur_;
    const uint64_t numero = numero_;
    // The stop is queued and not waited for. The window returns to rest at once, and what the
    // reader still sends is dropped by recevoir.
    QMetaObject::invokeMethod(
        lecteur, [lecteur, numero] { lecteur->arreter(numero); }, Qt::QueuedConnection);
    terminer(QStringLiteral(" : arrêt de l'écoute ") + quoi_ + QStringLiteral(" à la trame ") +
             QString::number(premiere_ + entendues_));
}

void Ecoute::recevoir(const EvenementEcoute& e) {
    // Le lecteur répond : il n'est pas (ou plus) bloqué.
    lecteurBloque_ = false;
    // A late event proves that the reader is alive, but must not change the current playback.
    if (e.numero != numero_ || !enCours()) {
        return;
    }
    switch (e.genre) {
    case EvenementEcoute::Genre::Commencee:
        changerEtat(Etat::Joue);
        garde_.start(delai);
        EcrireTrace(analyse_, QStringLiteral(" : début d'écoute ") + quoi_ +
                                  QStringLiteral(", trames ") + QString::number(premiere_) +
                                  QStringLiteral(" à ") + QString::number(derniere_) +
                                  QStringLiteral(" (") + DecrireFormat(e.format) +
                                  QStringLiteral(")"));
        vues_.montrerCurseur(premiere_);
        break;
    case EvenementEcoute::Genre::Position:
        garde_.start(delai);
        // Another signal may have been loaded meanwhile: the cursor would then move over data that
        // is not being heard.
        if (!memeSignal()) {
            arreter();
            return;
        }
        // Le relevé peut reculer d'un rien entre deux mises à jour du serveur : le curseur,
        // lui, ne recule jamais.
        entendues_ = std::max(entendues_, e.tramesEntendues);
        // Limited to the last frame before narrowing to 32 bits: for frames 101 to 200, 100 frames
        // heard give 201, shown as 200.
        vues_.montrerCurseur(
            static_cast<int32_t>(std::min<int64_t>(premiere_ + entendues_, derniere_)));
        break;
    case EvenementEcoute::Genre::Finie:
        terminer(QStringLiteral(" : fin d'écoute ") + quoi_ + QStringLiteral(" à la trame ") +
                 QString::number(derniere_));
        break;
    case EvenementEcoute::Genre::Refusee:
        abandonner(TexteRefus(e.refus));
        break;
    }
}

void Ecoute::delaiEcoule() {
    // Le lecteur n'a pas répondu à temps : il attend sans doute le serveur son.
    lecteurBloque_ = true;
    LecteurSon* lecteur = lecteur_;
    const uint64_t numero = numero_;
    // A blocked reader will only see this request once its thread is free again.
    QMetaObject::invokeMethod(
        lecteur, [lecteur, numero] { lecteur->arreter(numero); }, Qt::QueuedConnection);
    abandonner(TexteServeurMuet());
}

void Ecoute::abandonner(const QString& message) {
    if (!enCours()) {
        return;
    }
    // The playback is ended and logged before the box appears, so nothing is still in progress
    // while the user reads it.
    terminer(QStringLiteral(" : écoute ") + quoi_ + QStringLiteral(" impossible : ") + message);
    fenetre_.dialogues().avertissement(message);
}

void Ecoute::terminer(const QString& ligneJournal) {
    // Without this, the timer could expire after the end and declare the reader blocked.
    garde_.stop();
    changerEtat(Etat::Repos);
    vues_.cacherCurseur();
    EcrireTrace(analyse_, ligneJournal);
}

void Ecoute::changerEtat(Etat etat) {
    const bool avant = enCours();
    etat_ = etat;
    // The callback is told only of entering or leaving playback: going from Demandee to Joue does
    // not trigger it.
    if (avant != enCours() && surEnCours) {
        surEnCours(enCours());
    }
}

bool Ecoute::memeSignal() const {
    // Needs an extract, so it is called only while a playback is in progress.
    const ExtraitEcoute& e = *extrait_;
    // The length is checked first because it keeps the reads below in range: an extract of 100
    // frames from frame 101 needs at least 200 points.
    if (!analyse_.SignalValide || analyse_.NbPoints < e.premiere + e.trames() - 1 ||
        analyse_.NbVoies != e.signal.voies || analyse_.FreqEchant != e.signal.frequence ||
        analyse_.BitsEchelle != e.signal.bits) {
        return false;
    }
    // Un autre fichier de même forme diffère presque sûrement sur une trame sur 64.
    for (int64_t i = 0; i < e.trames(); i += 64) {
        // Element i of the extract is frame premiere + i of the signal.
        const auto trame = static_cast<std::size_t>(e.premiere + i);
        if (analyse_.Canal1[trame] != e.canal1[static_cast<std::size_t>(i)] ||
            (!e.canal2.empty() &&
             analyse_.Canal2[trame] != e.canal2[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}
