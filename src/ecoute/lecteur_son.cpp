#include "ecoute/lecteur_son.h"

#include "ecoute/sonde_serveur.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>

namespace {

// Relevé de la position entendue : assez souvent pour un curseur fluide à l'écran.
constexpr int PeriodeReleveMs = 20;
// Tampon de la sortie : la position entendue s'en déduit, l'écart reste petit.
constexpr int TamponMs = 100;
// Après la dernière trame remise, le flux reste ouvert le temps que le périphérique la
// joue : un arrêt aussitôt couperait la fin sur une vraie carte son.
constexpr int FermetureMs = 1000;

CapacitesSortie Capacites(const QAudioDevice& peripherique) {
    CapacitesSortie c;
    c.formats = peripherique.supportedSampleFormats();
    c.frequenceMin = peripherique.minimumSampleRate();
    c.frequenceMax = peripherique.maximumSampleRate();
    c.voiesMin = peripherique.minimumChannelCount();
    c.voiesMax = peripherique.maximumChannelCount();
    c.frequencePreferee = peripherique.preferredFormat().sampleRate();
    return c;
}

} // namespace

LecteurSon::LecteurSon(Rapporteur rapporter)
    : rapporter_(std::move(rapporter)), tampon_(new QBuffer(this)), releve_(new QTimer(this)),
      fermeture_(new QTimer(this)) {
    releve_->setInterval(PeriodeReleveMs);
    connect(releve_, &QTimer::timeout, this, [this] { relever(); });
    fermeture_->setSingleShot(true);
    fermeture_->setInterval(FermetureMs);
    connect(fermeture_, &QTimer::timeout, this, [this] { fermer(); });
}

LecteurSon::~LecteurSon() {
    fermer();
}

void LecteurSon::demarrer(uint64_t numero, std::shared_ptr<const ExtraitEcoute> extrait,
                          std::chrono::milliseconds attente) {
    fermer();
    numero_ = numero;
    switch (SonderServeurSon(attente)) {
    case ReponseServeur::Absent:
        refuser(RefusEcoute::AucuneSortie);
        return;
    case ReponseServeur::Muet:
        refuser(RefusEcoute::ServeurMuet);
        return;
    case ReponseServeur::Present:
        break;
    }
    const QAudioDevice peripherique = QMediaDevices::defaultAudioOutput();
    if (peripherique.isNull()) {
        refuser(RefusEcoute::AucuneSortie);
        return;
    }
    const std::optional<FormatEcoute> format =
        ChoisirFormat(extrait->signal, Capacites(peripherique));
    if (!format) {
        refuser(RefusEcoute::FormatRefuse);
        return;
    }
    const QAudioFormat formatQt = FormatQt(*format);
    tampon_->setData(OctetsEcoute(*extrait, *format));
    tampon_->open(QIODevice::ReadOnly);
    trames_ = formatQt.framesForBytes(tampon_->size());
    tramesSignal_ = extrait->trames();
    octetsParTrame_ = formatQt.bytesPerFrame();
    frequence_ = format->frequence;

    sortie_ = std::make_unique<QAudioSink>(peripherique, formatQt);
    sortie_->setBufferSize(
        std::max<qsizetype>(formatQt.bytesForDuration(TamponMs * 1000), 4 * octetsParTrame_));
    connect(sortie_.get(), &QAudioSink::stateChanged, this, [this] { surEtat(); });
    sortie_->start(tampon_);
    if (sortie_->error() != QAudio::NoError || sortie_->state() == QAudio::StoppedState) {
        refuser(RefusEcoute::OuvertureRefusee);
        return;
    }
    enCours_ = true;
    releve_->start();
    EvenementEcoute e;
    e.numero = numero_;
    e.genre = EvenementEcoute::Genre::Commencee;
    e.format = *format;
    rapporter_(e);
}

void LecteurSon::arreter(uint64_t numero) {
    if (numero == numero_) {
        fermer();
    }
}

int64_t LecteurSon::tramesEntendues() const {
    // Trames remises au serveur (temps traité de la sortie), moins celles encore dans son
    // tampon.
    const int64_t remises = (sortie_->processedUSecs() * frequence_ + 500000) / 1000000;
    const int64_t enAttente =
        std::max<int64_t>(0, sortie_->bufferSize() - sortie_->bytesFree()) / octetsParTrame_;
    return std::clamp<int64_t>(remises - enAttente, 0, trames_);
}

void LecteurSon::relever() {
    if (!enCours_) {
        return;
    }
    EvenementEcoute e;
    e.numero = numero_;
    e.genre = EvenementEcoute::Genre::Position;
    const bool vide = sortie_->bytesFree() >= sortie_->bufferSize();
    const int64_t entendues = tramesEntendues();
    // Fini quand tout est lu, remis et sorti du tampon (l'arrondi du temps traité peut
    // laisser une trame d'écart).
    if (tampon_->atEnd() && vide && entendues >= trames_ - 1) {
        e.tramesEntendues = tramesSignal_;
        rapporter_(e);
        enCours_ = false;
        releve_->stop();
        e.genre = EvenementEcoute::Genre::Finie;
        rapporter_(e);
        fermeture_->start();
        return;
    }
    // Trames du signal : celles de la sortie, ramenées à la fréquence du fichier.
    e.tramesEntendues = trames_ == tramesSignal_ || trames_ == 0
                            ? entendues
                            : std::min(tramesSignal_, entendues * tramesSignal_ / trames_);
    rapporter_(e);
}

void LecteurSon::surEtat() {
    // Un tampon vide en cours de route (IdleState) n'arrête rien : la suite arrive.
    if (enCours_ && sortie_->state() == QAudio::StoppedState &&
        sortie_->error() != QAudio::NoError) {
        refuser(RefusEcoute::SortieInterrompue);
    }
}

void LecteurSon::refuser(RefusEcoute refus) {
    fermer();
    EvenementEcoute e;
    e.numero = numero_;
    e.genre = EvenementEcoute::Genre::Refusee;
    e.refus = refus;
    rapporter_(e);
}

void LecteurSon::fermer() {
    enCours_ = false;
    releve_->stop();
    fermeture_->stop();
    if (sortie_) {
        sortie_->disconnect(this);
        sortie_->stop();
        sortie_.reset();
    }
    tampon_->close();
    tampon_->setData(QByteArray());
}
