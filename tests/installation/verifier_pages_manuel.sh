#!/bin/sh
# Pages de manuel : rendues sans un avertissement par groff et man, avec leurs sections,
# et les options que décrit leur section OPTIONS sont exactement celles que le programme
# annonce dans son usage, avec les mêmes noms de valeur.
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
    # Les options de l'usage, tiré de la table des options du programme, et celles que la
    # section OPTIONS de la page décrit : mêmes noms, mêmes noms de valeur.
    annoncees=$("$programme" --aide |
        sed -n 's/^  \(--[a-z][-a-z0-9]*\( [A-Z][A-Z.]*\)\{0,1\}\)\(  .*\)\{0,1\}$/\1/p' | sort)
    decrites=$(printf '%s\n' "$rendu" | sed -n '/^OPTIONS$/,/^[A-Z]/p' |
        sed -n 's/^       \(--[a-z][-a-z0-9]*\( [A-Z][A-Z.]*\)\{0,1\}\)\(,.*\)\{0,1\}$/\1/p' | sort)
    [ -n "$annoncees" ] || signaler "$nom --aide : aucune option lue"
    [ "$annoncees" = "$decrites" ] ||
        signaler "$page : options de « $nom --aide » et de la page différentes :" \
            "usage [$(echo $annoncees)], page [$(echo $decrites)]"
done
exit $echec
