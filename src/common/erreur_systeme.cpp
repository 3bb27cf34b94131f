#include "common/erreur_systeme.h"

#include "common/erreur_signalee.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

namespace {

// Locale française des messages du système (catalogues de glibc, paquet libc-l10n), chargée
// une fois ; le codage UTF-8 en fait partie, sinon gettext remplace les accents par « ? ».
locale_t LocaleFrancaise() {
    static const locale_t locale = [] {
        // Une locale française seulement : C.UTF-8 donnerait les textes anglais.
        for (const char* nom :
             {"fr_FR.UTF-8", "fr_FR.utf8", "fr_BE.UTF-8", "fr_CA.UTF-8", "fr_CH.UTF-8"}) {
            if (const locale_t l = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, nom, nullptr)) {
                // Le catalogue s'ouvre au premier texte demandé, puis reste chargé.
                strerror_l(EIO, l);
                return l;
            }
        }
        return locale_t{};
    }();
    return locale;
}

// Le texte du système pour les erreurs que le programme ne nomme pas lui-même.
QString TexteDuSysteme(int numeroErreur) {
    const locale_t locale = LocaleFrancaise();
    const char* texte = locale ? strerror_l(numeroErreur, locale) : nullptr;
    if (texte == nullptr || *texte == '\0') {
        return QStringLiteral("Erreur inconnue du système (code %1)").arg(numeroErreur);
    }
    return QString::fromUtf8(texte);
}

} // namespace

QString TexteErreurSysteme(int numeroErreur) {
    switch (numeroErreur) {
    case ENOENT:
        return QStringLiteral("Fichier introuvable");
    case ENOTDIR:
        return QStringLiteral("Un élément du chemin n'est pas un dossier");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return QStringLiteral("Accès au fichier refusé");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Espace disque insuffisant");
    case EIO:
        return QStringLiteral("Erreur d'entrée/sortie");
    case ENAMETOOLONG:
        return QStringLiteral("Nom de fichier trop long");
    case EMFILE:
    case ENFILE:
        // Sans descripteur libre, le catalogue du système ne s'ouvrirait pas.
        return QStringLiteral("Trop de fichiers ouverts");
    default:
        return TexteDuSysteme(numeroErreur);
    }
}

void PreparerTextesDuSysteme() {
    LocaleFrancaise();
}

void Echec(int numeroErreur) {
    // Un appel de Qt manqué peut laisser errno à zéro : l'échec reste une erreur d'entrée-sortie.
    throw ErreurSignalee(TexteErreurSysteme(numeroErreur != 0 ? numeroErreur : EIO));
}
