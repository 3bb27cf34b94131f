#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Mémoire des échantillons d'un canal : des pages nulles réservées au système, qui ne coûtent
// qu'une fois écrites. La valeur d'indice 1 commence une grande page (2 Mio) : un signal long
// peut y être rangé d'un tenant, sans une faute de page par 4 Kio.
struct MemoireCanal {
    void* region = nullptr;
    std::size_t longueur = 0;
    int32_t* valeurs = nullptr; // valeurs[0] juste avant la grande page
};
MemoireCanal ReserverCanal(std::size_t nombre);
void LibererCanal(const MemoireCanal& memoire);
// Prépare d'un seul appel au système les pages des valeurs 0 à nombre − 1, qui vont être
// écrites : une grande page pour un long signal, sinon les petites pages qu'il touche.
void PreparerCanal(const MemoireCanal& memoire, std::size_t nombre);

// Les N échantillons d'un canal, tous nuls au départ, comme un std::array<int32_t, N>{} : seules
// les trames écrites coûtent de la mémoire, et le lancement ne met plus à zéro 4 Mo de trames
// qu'il n'emploiera pas.
template <std::size_t N> class TamponCanal {
public:
    TamponCanal() : memoire_(ReserverCanal(N)) {}
    TamponCanal(const TamponCanal& autre) : memoire_(ReserverCanal(N)) {
        std::copy_n(autre.data(), N, data());
    }
    TamponCanal& operator=(const TamponCanal& autre) {
        std::copy_n(autre.data(), N, data());
        return *this;
    }
    ~TamponCanal() { LibererCanal(memoire_); }

    int32_t& operator[](std::size_t i) { return memoire_.valeurs[i]; }
    const int32_t& operator[](std::size_t i) const { return memoire_.valeurs[i]; }
    int32_t* data() { return memoire_.valeurs; }
    const int32_t* data() const { return memoire_.valeurs; }
    int32_t* begin() { return data(); }
    const int32_t* begin() const { return data(); }
    int32_t* end() { return data() + N; }
    const int32_t* end() const { return data() + N; }
    static constexpr std::size_t size() { return N; }
    void fill(int32_t valeur) { std::fill_n(data(), N, valeur); }

    // Les valeurs 0 à nombre − 1 vont être écrites (la lecture d'un signal).
    void preparer(std::size_t nombre) { PreparerCanal(memoire_, std::min(nombre, N)); }

    bool operator==(const TamponCanal& autre) const {
        return std::equal(data(), data() + N, autre.data());
    }

private:
    MemoireCanal memoire_;
};
