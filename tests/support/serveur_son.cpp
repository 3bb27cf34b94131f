/*
 * Starts a PulseAudio daemon in a temporary directory, records what is played into its null sink
 * through a parec child process, and locates a reference signal in that recording by
 * cross-correlation. demarrer publishes the daemon's address in PULSE_SERVER, so it has to succeed
 * before this process opens a sound connection and before a recorder is built on the returned
 * server. Recording runs from the recorder's constructor to arreter, whose interleaved samples
 * AlignementParCorrelation can then search one channel at a time.
 */
#include "support/serveur_son.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace {

// Le processus enfant meurt avec le test, même tué net.
void MourirAvecLeParent() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// The owner sits behind a function because the exit routine is a lambda without captures and must
// still reach the object that demarrer created.
std::unique_ptr<ServeurSonPrive>& Serveur() {
    static std::unique_ptr<ServeurSonPrive> serveur;
    return serveur;
}

} // namespace

ServeurSonPrive* ServeurSonPrive::demarrer(QString* erreur) {
    std::unique_ptr<ServeurSonPrive>& serveur = Serveur();
    // Outlives the call, so a failed start is remembered: later calls return nullptr with the same
    // text at once instead of waiting through the timeouts again. After a success it stays empty.
    static QString raison;
    if (serveur || !raison.isEmpty()) {
        if (erreur != nullptr) {
            *erreur = raison;
        }
        return serveur.get();
    }
    std::unique_ptr<ServeurSonPrive> s(new ServeurSonPrive);
    const QString dossier = s->dossier_.path();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier);
    env.insert(QStringLiteral("HOME"), dossier);
    // An inherited server address or session bus would tie the child to the desktop session that
    // runs the tests.
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    s->processus_.setProcessEnvironment(env);
    s->processus_.setChildProcessModifier(MourirAvecLeParent);
    s->processus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    s->processus_.setStandardOutputFile(QProcess::nullDevice());
    const QString puits =
        QStringLiteral(
            "module-null-sink sink_name=nul format=s16le rate=%1 channels=%2 norewinds=1")
            .arg(FrequencePuits)
            .arg(VoiesPuits);
    // With -n the default startup script is skipped, so the sink and the socket module given here
    // are the ones loaded. The idle time of -1 keeps the daemon alive while no client is
    // connected.
    s->processus_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"),
         QStringLiteral("--load=") + puits,
         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + dossier +
             QStringLiteral("/native")});
    if (!s->processus_.waitForStarted(10000)) {
        raison = QStringLiteral("pulseaudio ne démarre pas : ") + s->processus_.errorString();
    } else {
        // A started process has not necessarily opened its socket yet, so the socket file is
        // polled every 10 ms for at most 10 s.
        const QDeadlineTimer limite(10000);
        while (!QFileInfo::exists(dossier + QStringLiteral("/native")) && !limite.hasExpired() &&
               s->processus_.state() == QProcess::Running) {
            QThread::msleep(10);
        }
        if (!QFileInfo::exists(dossier + QStringLiteral("/native"))) {
            raison = QStringLiteral("pulseaudio n'ouvre pas sa prise");
        }
    }
    // On failure the local pointer still owns the object, so returning destroys it and stops a
    // daemon that may be running.
    if (!raison.isEmpty()) {
        if (erreur != nullptr) {
            *erreur = raison;
        }
        return nullptr;
    }
    // Set only once the socket exists; clients that connect later from this process or its
    // children inherit it.
    qputenv("PULSE_SERVER", s->adresse().toLocal8Bit());
    serveur = std::move(s);
    // Arrêté avec l'application des tests, tant que ses processus sont encore suivis.
    qAddPostRoutine([] { Serveur().reset(); });
    return serveur.get();
}

QString ServeurSonPrive::adresse() const {
    return QStringLiteral("unix:") + dossier_.path() + QStringLiteral("/native");
}

// Asks for an orderly exit first and kills the daemon only if it is still there after 5 s.
ServeurSonPrive::~ServeurSonPrive() {
    processus_.terminate();
    if (!processus_.waitForFinished(5000)) {
        processus_.kill();
        processus_.waitForFinished(5000);
    }
}

// Failure is not thrown: if parec cannot start, or does not report its connection within 10 s,
// demarre() stays false and the caller has to check it.
EnregistrementMoniteur::EnregistrementMoniteur(const ServeurSonPrive& serveur) {
    parec_.setChildProcessModifier(MourirAvecLeParent);
    QObject::connect(&parec_, &QProcess::readyReadStandardOutput,
                     [this] { octets_ += parec_.readAllStandardOutput(); });
    // Bavard : il dit quand son flux d'enregistrement est branché sur le moniteur.
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("-v"), QStringLiteral("--server=") + serveur.adresse(),
                  QStringLiteral("-d"), QStringLiteral("nul.monitor"),
                  QStringLiteral("--latency-msec=10"), QStringLiteral("--format=s16le"),
                  QStringLiteral("--channels=") + QString::number(ServeurSonPrive::VoiesPuits),
                  QStringLiteral("--rate=") + QString::number(ServeurSonPrive::FrequencePuits)});
    if (!parec_.waitForStarted(10000)) {
        return;
    }
    // Jouer avant ce moment perdrait le début, surtout sur une machine chargée.
    parec_.setReadChannel(QProcess::StandardError);
    // Accumulated over the loop because the awaited message can arrive split between two reads.
    QByteArray bavardage;
    const QDeadlineTimer limite(10000);
    while (!demarre_ && !limite.hasExpired() && parec_.state() == QProcess::Running) {
        // This waits on the current read channel, hence the switch to standard error just before.
        // The 100 ms slices let the deadline be checked again.
        parec_.waitForReadyRead(100);
        bavardage += parec_.readAllStandardError();
        demarre_ = bavardage.contains("Connected to device");
    }
    // Standard error is still drained from here on, so the verbose messages do not pile up in the
    // process buffer.
    parec_.setReadChannel(QProcess::StandardOutput);
    QObject::connect(&parec_, &QProcess::readyReadStandardError,
                     [this] { parec_.readAllStandardError(); });
}

EnregistrementMoniteur::~EnregistrementMoniteur() {
    if (parec_.state() != QProcess::NotRunning) {
        parec_.kill();
        parec_.waitForFinished(5000);
    }
}

// Joins the bytes gathered by the signal handler with those left after parec ends. A trailing odd
// byte is dropped by the division by two.
std::vector<int16_t> EnregistrementMoniteur::arreter() {
    parec_.terminate();
    parec_.waitForFinished(5000);
    octets_ += parec_.readAllStandardOutput();
    std::vector<int16_t> echantillons(static_cast<std::size_t>(octets_.size()) / 2);
    for (std::size_t i = 0; i < echantillons.size(); ++i) {
        // Both bytes go through uint8_t first: a signed low byte of 0x80 or more would fill the
        // high bits with ones. The bytes 0x34, 0x12 give 0x1234.
        const auto bas = static_cast<uint8_t>(octets_[static_cast<qsizetype>(2 * i)]);
        const auto haut = static_cast<uint8_t>(octets_[static_cast<qsizetype>(2 * i + 1)]);
        echantillons[i] = static_cast<int16_t>(bas | haut << 8);
    }
    return echantillons;
}

// Returns the frame of the recording that matches reference[0], negative if the recording began
// after the reference did. voies must not be zero and canal must lie below it. With 100 reference
// samples and 1000 frames, offsets from -50 to 950 are tried.
int64_t AlignementParCorrelation(const std::vector<int16_t>& enregistre, int voies, int canal,
                                 const std::vector<int32_t>& reference) {
    const int64_t trames = static_cast<int64_t>(enregistre.size()) / voies;
    const int64_t n = static_cast<int64_t>(reference.size());
    int64_t meilleur = 0;
    double maximum = -1;
    // Tout décalage qui garde au moins la moitié de la référence dans l'enregistrement.
    for (int64_t d = -n / 2; d + n / 2 <= trames; ++d) {
        double somme = 0;
        // Starting at -d for a negative offset keeps d + k from going below zero; at d = -50, k
        // runs from 50.
        for (int64_t k = std::max<int64_t>(0, -d); k < n && d + k < trames; ++k) {
            somme +=
                static_cast<double>(enregistre[static_cast<std::size_t>((d + k) * voies + canal)]) *
                reference[static_cast<std::size_t>(k)];
        }
        // The strict comparison keeps the earliest offset on a tie. A silent recording scores 0
        // everywhere, which beats the initial -1 once, so the result is then -n / 2.
        if (somme > maximum) {
            maximum = somme;
            meilleur = d;
        }
    }
    return meilleur;
}
