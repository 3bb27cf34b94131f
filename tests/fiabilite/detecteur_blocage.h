#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Détecteur de blocage du fil de l'interface, pour les tests d'endurance. Le fil de
// l'interface bat (minuterie Qt, qui tourne aussi dans les boucles des boîtes modales ;
// le test qui mène peut battre lui-même entre deux pas) ; un fil de garde qui ne voit
// plus de battement pendant le seuil écrit les piles de tous les fils sur la sortie du
// test et fait échouer le test en cours, une fois par blocage. Un blocage qui ne finit
// pas arrête le processus (code 1) après le délai de grâce : la suite ne resterait
// sinon pendue que jusqu'au délai de CTest, sans rien dire.
class DetecteurBlocage {
public:
    explicit DetecteurBlocage(std::chrono::milliseconds seuil = std::chrono::seconds(3),
                              std::chrono::milliseconds grace = std::chrono::seconds(60));
    ~DetecteurBlocage();
    DetecteurBlocage(const DetecteurBlocage&) = delete;
    DetecteurBlocage& operator=(const DetecteurBlocage&) = delete;

    // Appelable de n'importe quel fil.
    void battre();
    // Ce que le test sait de l'instant, ajouté aux piles ; appelé du fil de garde.
    void decrireAvec(std::function<std::string()> contexte);
    // Blocages vus depuis la création, et les piles écrites pour le dernier.
    int blocages() const { return blocages_.load(); }
    std::string dernieresPiles() const;

private:
    void garder();
    void signaler(std::chrono::milliseconds duree);

    const std::chrono::milliseconds seuil_;
    const std::chrono::milliseconds grace_;
    QTimer minuterie_;
    std::atomic<std::chrono::steady_clock::rep> dernier_;
    std::atomic<int> blocages_{0};
    mutable std::mutex mutex_;
    std::condition_variable reveil_;
    bool fin_ = false;
    std::string piles_;
    std::function<std::string()> contexte_;
    std::thread garde_;
};

// Piles de tous les fils du processus, par gdb ; à défaut (gdb absent ou refusé), la pile
// du fil de l'interface écrite par le programme lui-même. Jamais appelée du fil de
// l'interface.
std::string PilesDeTousLesFils();
