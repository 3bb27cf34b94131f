#!/bin/sh
# Pages de manuel : rendues sans un avertissement par groff et man, avec leurs sections,
# et chaque option que le programme annonce dans son usage y est décrite.
# Usage : verifier_pages_manuel.sh DOSSIER_DES_PAGES PROGRAMME...
set -eu
dossier=$1
shift
echec=0
signaler() {
    echo "$*" >&2
    echec=1
}
for programme in "$@"; do
    nom=$(basename "$programme")
    page=$dossier/$nom.1
    messages=$(preconv "$page" | groff -man -ww -z -Tutf8 2>&1)
    [ -z "$messages" ] || signaler "$page (groff) : $messages"
    for locale in C.UTF-8 C; do
        messages=$(LC_ALL=$locale man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$messages" ] || signaler "$page (man, $locale) : $messages"
    done
    rendu=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
    for section in NOM SYNOPSIS DESCRIPTION OPTIONS "CODE DE RETOUR" FICHIERS EXEMPLES; do
        printf '%s\n' "$rendu" | grep -qx "$section" || signaler "$page : section $section absente"
    done
    for option in $("$programme" --aide | grep -o -- '--[a-z][a-z]*' | sort -u); do
        printf '%s\n' "$rendu" | grep -q -- "$option" ||
            signaler "$page : l'option $option de « $nom --aide » n'est pas décrite"
    done
done
exit $echec
