#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

// Les N échantillons d'un canal, tous nuls au départ, comme un std::array<int32_t, N>{} : pris
// à calloc, dont un grand bloc vient tout droit du système, déjà nul et sans page touchée. Seules
// les trames écrites coûtent de la mémoire : un signal de 0,5 s n'en touche qu'un vingtième, et
// le lancement ne met plus à zéro 4 Mo de trames qu'il n'emploiera pas.
template <std::size_t N> class TamponCanal {
public:
    TamponCanal() : valeurs_(Allouer()) {}
    TamponCanal(const TamponCanal& autre) : valeurs_(Allouer()) {
        std::copy_n(autre.valeurs_, N, valeurs_);
    }
    TamponCanal& operator=(const TamponCanal& autre) {
        std::copy_n(autre.valeurs_, N, valeurs_);
        return *this;
    }
    ~TamponCanal() { std::free(valeurs_); }

    int32_t& operator[](std::size_t i) { return valeurs_[i]; }
    const int32_t& operator[](std::size_t i) const { return valeurs_[i]; }
    int32_t* data() { return valeurs_; }
    const int32_t* data() const { return valeurs_; }
    int32_t* begin() { return valeurs_; }
    const int32_t* begin() const { return valeurs_; }
    int32_t* end() { return valeurs_ + N; }
    const int32_t* end() const { return valeurs_ + N; }
    static constexpr std::size_t size() { return N; }
    void fill(int32_t valeur) { std::fill_n(valeurs_, N, valeur); }

    bool operator==(const TamponCanal& autre) const {
        return std::equal(valeurs_, valeurs_ + N, autre.valeurs_);
    }

private:
    static int32_t* Allouer() {
        void* p = std::calloc(N, sizeof(int32_t));
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<int32_t*>(p);
    }

    int32_t* valeurs_;
};
