#pragma once

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

// Un test qui attendrait sur un tube échoue au lieu de pendre : passé le délai, la garde
// ouvre les deux bouts du tube, ce qui libère un open() bloqué, et le note.
class GardeTube {
public:
    explicit GardeTube(const QString& tube, std::chrono::seconds delai = std::chrono::seconds(10))
        : nom_(QFile::encodeName(tube)), fil_([this, delai] { surveiller(delai); }) {}
    ~GardeTube() {
        {
            const std::lock_guard<std::mutex> verrou(mutex_);
            fini_ = true;
        }
        condition_.notify_all();
        fil_.join();
    }
    GardeTube(const GardeTube&) = delete;
    GardeTube& operator=(const GardeTube&) = delete;

    // Vrai si l'action surveillée a dû être débloquée.
    bool aDebloque() const { return debloque_; }

private:
    void surveiller(std::chrono::seconds delai) {
        std::unique_lock<std::mutex> verrou(mutex_);
        if (condition_.wait_for(verrou, delai, [this] { return fini_; })) {
            return;
        }
        debloque_ = true;
        const int lecture = ::open(nom_.constData(), O_RDONLY | O_NONBLOCK);
        const int ecriture = ::open(nom_.constData(), O_WRONLY | O_NONBLOCK);
        condition_.wait(verrou, [this] { return fini_; });
        ::close(lecture);
        ::close(ecriture);
    }

    QByteArray nom_;
    std::mutex mutex_;
    std::condition_variable condition_;
    bool fini_ = false;
    std::atomic<bool> debloque_{false};
    std::thread fil_;
};
