#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// Lecture d'un fichier octet par octet (ou par blocs) à travers un tampon de 64 Kio, avec un accès
// direct à une position pour le parcours des sections. Le fichier est ouvert à la construction et
// fermé à la destruction, quelle que soit l'issue. Les échecs lèvent ErreurSignalee avec le
// texte français du système.
class LecteurOctets {
public:
    static constexpr size_t TailleTampon = 64 * 1024;
    static constexpr size_t TailleCache = 4096;

    explicit LecteurOctets(const QString& chemin);
    ~LecteurOctets();
    LecteurOctets(const LecteurOctets&) = delete;
    LecteurOctets& operator=(const LecteurOctets&) = delete;

    // Octet suivant ; au-delà du dernier : « Lecture au-delà de la fin de fichier ».
    uint8_t lireOctet() {
        if (position_ == fin_) {
            remplir();
        }
        return tampon_[position_++];
    }

    // Les octets déjà lus du fichier et pas encore rendus, d'un seul tenant, le tampon rechargé
    // d'abord s'il n'en reste plus : vide à la fin du fichier. Pour décoder par blocs ; avancer
    // rend ensuite n d'entre eux, comme n appels à lireOctet.
    std::span<const uint8_t> enAvance() {
        if (position_ == fin_) {
            recharger();
        }
        return {tampon_.get() + position_, fin_ - position_};
    }
    void avancer(size_t n) { position_ += n; }

    // Saute n octets comme s'ils étaient lus.
    void sauter(int n) {
        for (int i = 0; i < n; ++i) {
            lireOctet();
        }
    }

    // Vrai quand tous les octets du fichier ont été rendus.
    bool finFichier();

    // Position, depuis le début du fichier, du prochain octet rendu.
    int64_t position() const { return origine_ + static_cast<int64_t>(position_); }

    // Taille réelle du fichier en octets, lue à l'ouverture.
    int64_t taille() const { return taille_; }

    // Octets obtenus du système depuis l'ouverture (lectures en ordre et directes) : ce
    // que la lecture d'un en-tête a vraiment coûté.
    int64_t octetsObtenus() const { return octetsObtenus_; }

    // Le prochain octet rendu sera celui de cette position.
    void allerA(int64_t cible);

    // Copie les n octets (n ≤ TailleCache) qui commencent à cette position, sans déplacer la
    // lecture en ordre. Faux quand le fichier n'en a pas autant ou ne se lit pas à une
    // position choisie (tube).
    bool lireA(int64_t cible, uint8_t* destination, size_t n);

private:
    // Recharge le tampon ; lève l'erreur de fin de fichier s'il n'y a plus rien.
    void remplir();
    // Recharge le tampon ; rend faux s'il n'y a plus rien.
    bool recharger();

    int descripteur_ = -1;
    int64_t taille_ = 0;
    int64_t octetsObtenus_ = 0;
    std::unique_ptr<uint8_t[]> tampon_;
    size_t position_ = 0;
    size_t fin_ = 0;
    int64_t origine_ = 0; // position dans le fichier du premier octet du tampon

    // Derniers octets lus par lireA, alloués au premier appel.
    std::unique_ptr<uint8_t[]> cache_;
    int64_t origineCache_ = 0;
    size_t finCache_ = 0;
};
