#include "state/tampon_canal.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t GrandePage = std::size_t{2} << 20;
// En deçà, les petites pages touchées coûtent moins que la grande page, mise à zéro entière.
constexpr std::size_t SeuilGrandePage = GrandePage / 4;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SousAsan = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SousAsan = true;
#else
constexpr bool SousAsan = false;
#endif
#else
constexpr bool SousAsan = false;
#endif

std::uintptr_t Arrondir(std::uintptr_t x, std::size_t pas) {
    return (x + pas - 1) / pas * pas;
}

} // namespace

MemoireCanal ReserverCanal(std::size_t nombre) {
    const std::size_t octets = nombre * sizeof(int32_t);
    if constexpr (SousAsan) {
        // Sous AddressSanitizer, le tas : un débordement y est vu.
        void* p = std::calloc(nombre, sizeof(int32_t));
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        return {nullptr, 0, static_cast<int32_t*>(p)};
    }
    // De quoi placer la valeur d'indice 1 au début d'une grande page : seule l'adresse est
    // réservée, rien n'est touché.
    const std::size_t longueur = octets + 2 * GrandePage;
    void* region =
        ::mmap(nullptr, longueur, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const std::uintptr_t grande =
        Arrondir(reinterpret_cast<std::uintptr_t>(region) + sizeof(int32_t), GrandePage);
    return {region, longueur, reinterpret_cast<int32_t*>(grande) - 1};
}

void LibererCanal(const MemoireCanal& memoire) {
    if (memoire.region == nullptr) {
        std::free(memoire.valeurs);
        return;
    }
    ::munmap(memoire.region, memoire.longueur);
}

void PreparerCanal(const MemoireCanal& memoire, std::size_t nombre) {
    if (memoire.region == nullptr || nombre == 0) {
        return;
    }
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto debut = reinterpret_cast<std::uintptr_t>(memoire.valeurs);
    const std::uintptr_t fin = Arrondir(debut + nombre * sizeof(int32_t), page);
    const std::uintptr_t grande = debut + sizeof(int32_t);
    if (nombre * sizeof(int32_t) >= SeuilGrandePage) {
        // Conseil seulement : sans grande page libre, le système donne des petites.
        ::madvise(reinterpret_cast<void*>(grande), Arrondir(fin - grande, GrandePage),
                  MADV_HUGEPAGE);
    }
    // Un noyau trop ancien refuse (EINVAL) : les pages viendront alors une à une, à l'écriture.
    const std::uintptr_t premiere = debut / page * page;
    ::madvise(reinterpret_cast<void*>(premiere), fin - premiere, MADV_POPULATE_WRITE);
}
