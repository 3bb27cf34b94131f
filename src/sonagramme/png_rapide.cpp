// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonagramme/png_rapide.h"

#include "common/coeurs_disponibles.h"
#include "common/erreur_signalee.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

// Lignes par bande au moins : en dessous, le vidage de chaque bande coûte plus qu'il ne gagne.
constexpr int LignesMin = 32;

struct Bande {
    int premiere = 0;
    int fin = 0;
    std::vector<unsigned char> compresse;
    uLong adler = 0;
    uLong longueur = 0; // octets non compressés
    bool echec = false;
};

void Ajouter32(QByteArray& o, uint32_t v) {
    const std::array<char, 4> octets{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                                     static_cast<char>(v >> 8), static_cast<char>(v)};
    o.append(octets.data(), 4);
}

void Morceau(QByteArray& o, const char* type, const QByteArray& contenu) {
    Ajouter32(o, static_cast<uint32_t>(contenu.size()));
    const qsizetype debut = o.size();
    o.append(type, 4);
    o.append(contenu);
    const auto* p = reinterpret_cast<const Bytef*>(o.constData() + debut);
    Ajouter32(o, static_cast<uint32_t>(crc32(0, p, static_cast<uInt>(o.size() - debut))));
}

// Lignes filtrées de la bande (octet de filtre 1, puis R, V, B moins le pixel de gauche),
// compressées en deflate brut ; la dernière bande termine le flux.
void Compresser(const QImage& image, Bande& b, bool derniere) {
    const int largeur = image.width();
    const std::size_t octetsLigne = 1 + 3 * static_cast<std::size_t>(largeur);
    std::vector<unsigned char> brut(octetsLigne * static_cast<std::size_t>(b.fin - b.premiere));
    unsigned char* p = brut.data();
    for (int y = b.premiere; y < b.fin; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *p++ = 1;
        int r0 = 0, v0 = 0, b0 = 0;
        for (int x = 0; x < largeur; ++x) {
            const int r = qRed(ligne[x]), v = qGreen(ligne[x]), bl = qBlue(ligne[x]);
            *p++ = static_cast<unsigned char>(r - r0);
            *p++ = static_cast<unsigned char>(v - v0);
            *p++ = static_cast<unsigned char>(bl - b0);
            r0 = r, v0 = v, b0 = bl;
        }
    }
    b.longueur = static_cast<uLong>(brut.size());
    b.adler = adler32(adler32(0, nullptr, 0), brut.data(), static_cast<uInt>(brut.size()));
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        b.echec = true;
        return;
    }
    b.compresse.resize(deflateBound(&z, static_cast<uLong>(brut.size())) + 16);
    z.next_in = brut.data();
    z.avail_in = static_cast<uInt>(brut.size());
    z.next_out = b.compresse.data();
    z.avail_out = static_cast<uInt>(b.compresse.size());
    const int fin = deflate(&z, derniere ? Z_FINISH : Z_SYNC_FLUSH);
    b.echec = derniere ? fin != Z_STREAM_END : fin != Z_OK;
    b.compresse.resize(b.compresse.size() - z.avail_out);
    deflateEnd(&z);
}

} // namespace

QByteArray OctetsPngRapide(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int hauteur = image.height();
    const int nombre = std::clamp(hauteur / LignesMin, 1, CoeursDisponibles());
    std::vector<Bande> bandes(static_cast<std::size_t>(nombre));
    for (int i = 0; i < nombre; ++i) {
        bandes[static_cast<std::size_t>(i)].premiere =
            static_cast<int>(static_cast<int64_t>(hauteur) * i / nombre);
        bandes[static_cast<std::size_t>(i)].fin =
            static_cast<int>(static_cast<int64_t>(hauteur) * (i + 1) / nombre);
    }
    {
        std::vector<std::jthread> fils;
        for (int i = 1; i < nombre; ++i) {
            fils.emplace_back([&image, &bandes, i, nombre] {
                Compresser(image, bandes[static_cast<std::size_t>(i)], i == nombre - 1);
            });
        }
        Compresser(image, bandes[0], nombre == 1);
    }
    uLong adler = adler32(0, nullptr, 0);
    QByteArray donnees("\x78\x01", 2); // en-tête zlib : deflate, fenêtre de 32 Kio, niveau rapide
    for (const Bande& b : bandes) {
        if (b.echec) {
            throw ErreurSignalee(QStringLiteral("L'image ne peut être codée en PNG"));
        }
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.longueur));
        donnees.append(reinterpret_cast<const char*>(b.compresse.data()),
                       static_cast<qsizetype>(b.compresse.size()));
    }
    Ajouter32(donnees, static_cast<uint32_t>(adler));

    QByteArray entete;
    Ajouter32(entete, static_cast<uint32_t>(image.width()));
    Ajouter32(entete, static_cast<uint32_t>(hauteur));
    entete.append("\x08\x02\x00\x00\x00",
                  5); // 8 bits, couleurs RVB, deflate, filtres, sans entrelacement
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    Morceau(png, "IHDR", entete);
    Morceau(png, "IDAT", donnees);
    Morceau(png, "IEND", {});
    return png;
}
