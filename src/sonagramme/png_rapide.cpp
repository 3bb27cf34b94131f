// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/png_rapide.h"

#include "common/coeurs_disponibles.h"
#include "common/erreur_signalee.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

// Lignes par bande au moins : en dessous, le vidage de chaque bande coûte plus qu'il ne gagne.
constexpr int LignesMin = 16;
constexpr int BandesParFil = 4;

struct Bande {
    int premiere = 0;
    int fin = 0;
    std::unique_ptr<unsigned char[]> compresse; // sans valeur de départ : rien n'est mis à zéro
    std::size_t taille = 0;                     // octets compressés
    uLong adler = 0;                            // des lignes filtrées
    uLong crc = 0;                              // des octets compressés
    uLong longueur = 0;                         // octets non compressés
    bool echec = false;
};

void Ecrire32(char* o, uint32_t v) {
    o[0] = static_cast<char>(v >> 24);
    o[1] = static_cast<char>(v >> 16);
    o[2] = static_cast<char>(v >> 8);
    o[3] = static_cast<char>(v);
}

// Lignes de la bande, chacune filtrée par « None » (octet de filtre 0, puis R, V, B), données
// une à une à deflate en flux brut ; la dernière bande termine le flux, les autres le vident
// sur une frontière d'octet. Ne lève rien : un échec est noté dans la bande.
void Compresser(const QImage& image, Bande& b, bool derniere) {
    const int largeur = image.width();
    const std::size_t octetsLigne = 1 + 3 * static_cast<std::size_t>(largeur);
    b.longueur = static_cast<uLong>(octetsLigne * static_cast<std::size_t>(b.fin - b.premiere));
    const std::unique_ptr<unsigned char[]> ligne(new (std::nothrow) unsigned char[octetsLigne]);
    z_stream z{};
    if (!ligne || deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        b.echec = true;
        return;
    }
    const std::size_t place = deflateBound(&z, b.longueur) + 16;
    b.compresse.reset(new (std::nothrow) unsigned char[place]);
    if (!b.compresse) {
        deflateEnd(&z);
        b.echec = true;
        return;
    }
    z.next_out = b.compresse.get();
    z.avail_out = static_cast<uInt>(place);
    b.adler = adler32(0, nullptr, 0);
    bool bon = true;
    for (int y = b.premiere; y < b.fin && bon; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        unsigned char* p = ligne.get();
        *p++ = 0;
        for (int x = 0; x < largeur; ++x) {
            *p++ = static_cast<unsigned char>(qRed(pixels[x]));
            *p++ = static_cast<unsigned char>(qGreen(pixels[x]));
            *p++ = static_cast<unsigned char>(qBlue(pixels[x]));
        }
        b.adler = adler32(b.adler, ligne.get(), static_cast<uInt>(octetsLigne));
        z.next_in = ligne.get();
        z.avail_in = static_cast<uInt>(octetsLigne);
        bon = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
    }
    if (bon) {
        const int fin = deflate(&z, derniere ? Z_FINISH : Z_SYNC_FLUSH);
        bon = derniere ? fin == Z_STREAM_END : fin == Z_OK;
    }
    b.taille = place - z.avail_out;
    b.echec = !bon;
    deflateEnd(&z);
    b.crc = crc32(crc32(0, nullptr, 0), b.compresse.get(), static_cast<uInt>(b.taille));
}

} // namespace

QByteArray OctetsPngRapide(const QImage& source) {
    if (source.isNull()) {
        throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en PNG"));
    }
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int hauteur = image.height();
    // Plus de bandes que de fils, prises à tour de rôle : un fil retardé par un autre
    // programme n'attarde pas tout le codage.
    const int coeurs = CoeursDisponibles();
    const int nombre = std::clamp(hauteur / LignesMin, 1, BandesParFil * coeurs);
    std::vector<Bande> bandes(static_cast<std::size_t>(nombre));
    for (int i = 0; i < nombre; ++i) {
        bandes[static_cast<std::size_t>(i)].premiere =
            static_cast<int>(static_cast<int64_t>(hauteur) * i / nombre);
        bandes[static_cast<std::size_t>(i)].fin =
            static_cast<int>(static_cast<int64_t>(hauteur) * (i + 1) / nombre);
    }
    std::atomic<int> prochaine{0};
    const auto travailler = [&image, &bandes, &prochaine, nombre] {
        for (int i = prochaine++; i < nombre; i = prochaine++) {
            Compresser(image, bandes[static_cast<std::size_t>(i)], i == nombre - 1);
        }
    };
    {
        const int voulus = std::min(coeurs, nombre);
        std::vector<std::jthread> fils;
        fils.reserve(static_cast<std::size_t>(voulus - 1));
        try {
            while (static_cast<int>(fils.size()) + 1 < voulus) {
                fils.emplace_back(travailler);
            }
        } catch (const std::system_error&) {
            // Plus de fils possible : ceux qui sont lancés et le fil appelant font tout.
        }
        travailler();
    }

    // Signature, IHDR, puis un seul IDAT : en-tête zlib, bandes bout à bout, somme adler32.
    static constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
    std::size_t donnees = 2 + 4;
    for (const Bande& b : bandes) {
        if (b.echec) {
            throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en PNG"));
        }
        donnees += b.taille;
    }
    if (donnees > 0x7fffffff) {
        throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en PNG"));
    }
    QByteArray png(static_cast<qsizetype>(8 + 25 + 12 + donnees + 12), Qt::Uninitialized);
    char* o = png.data();
    std::memcpy(o, Signature, 8);
    o += 8;
    Ecrire32(o, 13);
    std::memcpy(o + 4, "IHDR", 4);
    Ecrire32(o + 8, static_cast<uint32_t>(image.width()));
    Ecrire32(o + 12, static_cast<uint32_t>(hauteur));
    // 8 bits, couleurs RVB, deflate, filtres adaptatifs, sans entrelacement.
    std::memcpy(o + 16, "\x08\x02\x00\x00\x00", 5);
    Ecrire32(o + 21, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(o + 4), 17)));
    o += 25;
    Ecrire32(o, static_cast<uint32_t>(donnees));
    // En-tête zlib : deflate, fenêtre de 32 Kio, niveau rapide.
    std::memcpy(o + 4, "IDAT\x78\x01", 6);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(o + 4), 6);
    uLong adler = adler32(0, nullptr, 0);
    o += 10;
    for (const Bande& b : bandes) {
        std::memcpy(o, b.compresse.get(), b.taille);
        o += b.taille;
        crc = crc32_combine(crc, b.crc, static_cast<z_off_t>(b.taille));
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.longueur));
    }
    Ecrire32(o, static_cast<uint32_t>(adler));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(o), 4);
    Ecrire32(o + 4, static_cast<uint32_t>(crc));
    o += 8;
    Ecrire32(o, 0);
    std::memcpy(o + 4, "IEND\xae\x42\x60\x82", 8);
    return png;
}
