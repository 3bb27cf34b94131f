/*
 * Watches the interface thread from a second thread and turns a long silence into a test failure
 * carrying stacks. A Qt timer, or the test itself, stores the time of the latest beat in an
 * atomic; the watching thread compares it with the clock about ten times a second. Past the
 * threshold it collects stacks through gdb, or through a signal handler if gdb gives none, then
 * records the failure. One mutex covers the end flag, the saved stacks and the context callback.
 * The detector must be built on the interface thread, because its constructor records the calling
 * thread as the one to sample.
 */
#include "fiabilite/detecteur_blocage.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;

pthread_t FilInterface;

// Pile du fil de l'interface prise par son propre gestionnaire de signal, quand gdb manque.
constexpr int ProfondeurMax = 64;
std::array<void*, ProfondeurMax> CadresInterface;
// -1 means no stack has been taken yet; the handler replaces it with the number of frames.
std::atomic<int> NombreCadres{-1};

void PrendrePile(int) {
    // The count is stored after backtrace has filled the array, so a reader that sees 0 or more
    // can read the frames.
    NombreCadres.store(backtrace(CadresInterface.data(), ProfondeurMax));
}

std::string PileParLeProgramme() {
    struct sigaction action {};
    action.sa_handler = PrendrePile;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    struct sigaction ancienne {};
    sigaction(SIGUSR2, &action, &ancienne);
    // Without this reset, the count of an earlier call would end the wait below at once and old
    // frames would be printed.
    NombreCadres.store(-1);
    pthread_kill(FilInterface, SIGUSR2);
    // Waits at most 100 × 10 ms, about one second, since a thread that blocks the signal would
    // never answer.
    for (int i = 0; i < 100 && NombreCadres.load() < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    sigaction(SIGUSR2, &ancienne, nullptr);
    const int n = NombreCadres.load();
    if (n <= 0) {
        return "pile du fil de l'interface introuvable\n";
    }
    std::string texte = "pile du fil de l'interface (gestionnaire du programme) :\n";
    char** noms = backtrace_symbols(CadresInterface.data(), n);
    for (int i = 0; i < n; ++i) {
        texte += "  #" + std::to_string(i) + " " + (noms != nullptr ? noms[i] : "?") + "\n";
    }
    // backtrace_symbols returns a single allocated block, so only the array is freed, not each
    // name; freeing null does nothing.
    std::free(noms);
    return texte;
}

// Sortie de gdb attaché au processus ; vide s'il n'a pas pu s'attacher.
std::string PilesParGdb() {
    int tube[2];
    if (pipe(tube) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    const std::string pid = std::to_string(getpid());
    // timeout : un gdb qui ne rendrait pas la main ne doit pas pendre le test à son tour.
    const char* arguments[] = {"timeout",
                               "60",
                               "gdb",
                               "-batch",
                               "-nx",
                               "-iex",
                               "set debuginfod enabled off",
                               "-p",
                               pid.c_str(),
                               "-ex",
                               "thread apply all bt",
                               nullptr};
    pid_t enfant = 0;
    // posix_spawnp returns the error number directly, 0 on success; enfant is only used in that
    // case.
    const int echec = posix_spawnp(&enfant, "timeout", &actions, nullptr,
                                   const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end before reading, otherwise read would never see the end
    // of the output.
    close(tube[1]);
    std::string sortie;
    if (echec == 0) {
        std::array<char, 4096> tampon;
        ssize_t lu = 0;
        // The pipe is drained before waitpid: a child with more output than the pipe holds would
        // block on writing and never exit.
        while ((lu = read(tube[0], tampon.data(), tampon.size())) > 0) {
            sortie.append(tampon.data(), static_cast<std::size_t>(lu));
        }
        int etat = 0;
        waitpid(enfant, &etat, 0);
    }
    close(tube[0]);
    // Sans « Thread », gdb n'a rien pu lire (absent, attache refusée).
    return sortie.find("Thread ") != std::string::npos ? sortie : std::string();
}

} // namespace

std::string PilesDeTousLesFils() {
    std::string piles = PilesParGdb();
    return piles.empty() ? PileParLeProgramme() : piles;
}

DetecteurBlocage::DetecteurBlocage(std::chrono::milliseconds seuil, std::chrono::milliseconds grace)
    : seuil_(seuil), grace_(grace), dernier_(Horloge::now().time_since_epoch().count()) {
    FilInterface = pthread_self();
    minuterie_.setInterval(100);
    QObject::connect(&minuterie_, &QTimer::timeout, &minuterie_, [this] { battre(); });
    minuterie_.start();
    // The thread starts last, once the timer and the fields it reads are ready.
    garde_ = std::thread([this] { garder(); });
}

DetecteurBlocage::~DetecteurBlocage() {
    {
        // The flag changes under the mutex so that the wake-up cannot fall between the guard's
        // test of fin_ and its wait.
        const std::lock_guard<std::mutex> verrou(mutex_);
        fin_ = true;
    }
    reveil_.notify_all();
    garde_.join();
}

void DetecteurBlocage::battre() {
    dernier_.store(Horloge::now().time_since_epoch().count());
}

void DetecteurBlocage::decrireAvec(std::function<std::string()> contexte) {
    const std::lock_guard<std::mutex> verrou(mutex_);
    contexte_ = std::move(contexte);
}

std::string DetecteurBlocage::dernieresPiles() const {
    const std::lock_guard<std::mutex> verrou(mutex_);
    return piles_;
}

void DetecteurBlocage::garder() {
    // Battement au moment du blocage signalé : tant qu'il n'a pas changé, c'est le même.
    bool enBlocage = false;
    Horloge::rep signale = 0;
    std::unique_lock<std::mutex> verrou(mutex_);
    // Returns true only once fin_ is set, which ends the loop; a timeout gives false and runs one
    // check.
    while (!reveil_.wait_for(verrou, std::chrono::milliseconds(100), [this] { return fin_; })) {
        const Horloge::rep battement = dernier_.load();
        const auto silence = std::chrono::duration_cast<std::chrono::milliseconds>(
            Horloge::now() - Horloge::time_point(Horloge::duration(battement)));
        // A new beat ends the reported block and rearms the report. With a 3 s threshold, a 5 s
        // stop is reported once, shortly after 3 s, then cleared when beats resume.
        if (enBlocage && signale != battement) {
            enBlocage = false;
        }
        if (!enBlocage && silence > seuil_) {
            enBlocage = true;
            signale = battement;
            // signaler locks the same non-recursive mutex, and gdb may take long, so the lock is
            // released around the call.
            verrou.unlock();
            signaler(silence);
            verrou.lock();
        } else if (enBlocage && silence > seuil_ + grace_) {
            std::fprintf(stderr,
                         "fil de l'interface toujours bloqué après %lld ms : arrêt du test\n",
                         static_cast<long long>(silence.count()));
            // _Exit flushes no stream and runs no destructor, so pending output has to be written
            // here.
            std::fflush(nullptr);
            std::_Exit(1);
        }
    }
}

void DetecteurBlocage::signaler(std::chrono::milliseconds duree) {
    std::string piles = PilesDeTousLesFils();
    {
        const std::lock_guard<std::mutex> verrou(mutex_);
        if (contexte_) {
            // The callback runs with mutex_ held, so it must not call decrireAvec or
            // dernieresPiles.
            piles += contexte_();
        }
        piles_ = piles;
    }
    // Counted after the stacks are stored, so whoever sees the new count also finds its stacks.
    blocages_.fetch_add(1);
    ADD_FAILURE() << "fil de l'interface bloqué : aucun battement depuis " << duree.count()
                  << " ms (seuil " << seuil_.count() << " ms) ; piles de tous les fils :\n"
                  << piles;
    std::fflush(nullptr);
}
