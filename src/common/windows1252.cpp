#include "common/windows1252.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <optional>

namespace {

// Longueur de la séquence UTF-8 qui commence par cet octet.
int LongueurSequence(unsigned char tete) {
    if (tete >= 0xF0) {
        return 4;
    }
    if (tete >= 0xE0) {
        return 3;
    }
    if (tete >= 0xC0) {
        return 2;
    }
    return 1;
}

bool ToutAscii(const QString& texte) {
    for (const QChar c : texte) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

// Conversion par iconv d'un jeu vers l'autre ; une séquence absente de la cible, non
// attribuée ou tronquée devient « ? » (saut : sa longueur, d'après son premier octet). Rien
// si iconv ne connaît pas les jeux. capacite : taille sûre de la sortie.
std::optional<QByteArray> Convertir(const char* vers, const char* depuis, QByteArray source,
                                    qsizetype capacite, int (*saut)(unsigned char)) {
    iconv_t convertisseur = iconv_open(vers, depuis);
    if (convertisseur == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    QByteArray sortie(capacite, '\0');
    char* entree = source.data();
    std::size_t resteEntree = static_cast<std::size_t>(source.size());
    char* ecriture = sortie.data();
    std::size_t resteSortie = static_cast<std::size_t>(sortie.size());
    while (resteEntree > 0) {
        if (iconv(convertisseur, &entree, &resteEntree, &ecriture, &resteSortie) !=
            static_cast<std::size_t>(-1)) {
            break;
        }
        if (errno != EILSEQ && errno != EINVAL) {
            break;
        }
        const std::size_t pas =
            std::min<std::size_t>(resteEntree, saut(static_cast<unsigned char>(*entree)));
        entree += pas;
        resteEntree -= pas;
        *ecriture++ = '?';
        --resteSortie;
    }
    iconv_close(convertisseur);
    sortie.truncate(static_cast<qsizetype>(ecriture - sortie.data()));
    return sortie;
}

} // namespace

QByteArray EnWindows1252(const QString& texte) {
    if (ToutAscii(texte)) {
        return texte.toLatin1();
    }
    // Une paire de substitution UTF-16 devient une seule séquence UTF-8 de 4 octets,
    // donc un seul « ? ». Chaque caractère donne au plus un octet.
    const QByteArray source = texte.toUtf8();
    return Convertir("WINDOWS-1252", "UTF-8", source, source.size(), LongueurSequence)
        .value_or(texte.toLatin1());
}

QString DepuisWindows1252(const QByteArray& octets) {
    if (std::all_of(octets.begin(), octets.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return QString::fromLatin1(octets);
    }
    // Un octet donne au plus trois octets UTF-8 ; un octet non attribué est sauté seul.
    const auto texte = Convertir("UTF-8", "WINDOWS-1252", octets, 3 * octets.size(),
                                 [](unsigned char) { return 1; });
    return texte ? QString::fromUtf8(*texte) : QString::fromLatin1(octets);
}
