#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

// Lecture d'un fichier octet par octet à travers un tampon de 64 Kio.
// Le fichier est ouvert à la construction et fermé à la destruction, quelle que soit
// l'issue. Les échecs lèvent ErreurSignalee avec le texte français du système.
class LecteurOctets {
public:
    static constexpr size_t TailleTampon = 64 * 1024;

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

    // Saute n octets comme s'ils étaient lus.
    void sauter(int n) {
        for (int i = 0; i < n; ++i) {
            lireOctet();
        }
    }

    // Vrai quand tous les octets du fichier ont été rendus.
    bool finFichier();

private:
    // Recharge le tampon ; lève l'erreur de fin de fichier s'il n'y a plus rien.
    void remplir();
    // Recharge le tampon ; rend faux s'il n'y a plus rien.
    bool recharger();

    int descripteur_ = -1;
    std::unique_ptr<uint8_t[]> tampon_;
    size_t position_ = 0;
    size_t fin_ = 0;
};
