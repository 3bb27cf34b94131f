#include "common/windows1252.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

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

} // namespace

QByteArray EnWindows1252(const QString& texte) {
    if (ToutAscii(texte)) {
        return texte.toLatin1();
    }
    // Une paire de substitution UTF-16 devient une seule séquence UTF-8 de 4 octets,
    // donc un seul « ? ».
    QByteArray source = texte.toUtf8();
    iconv_t convertisseur = iconv_open("WINDOWS-1252", "UTF-8");
    if (convertisseur == reinterpret_cast<iconv_t>(-1)) {
        return texte.toLatin1();
    }
    // Chaque caractère donne au plus un octet : la sortie tient dans la taille de l'entrée.
    QByteArray sortie(source.size(), '\0');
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
        // Caractère absent de Windows-1252 (ou séquence tronquée) : un « ? » à sa place.
        const std::size_t saut = std::min<std::size_t>(
            resteEntree, LongueurSequence(static_cast<unsigned char>(*entree)));
        entree += saut;
        resteEntree -= saut;
        *ecriture++ = '?';
        --resteSortie;
    }
    iconv_close(convertisseur);
    sortie.truncate(static_cast<qsizetype>(ecriture - sortie.data()));
    return sortie;
}
