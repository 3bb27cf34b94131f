#!/bin/sh
# Entrée du bureau et description AppStream : les validateurs n'ont rien à en dire, et la
# version décrite est celle du programme.
# Usage : verifier_bureau.sh ENTREE.desktop METAINFO.xml VERSION
set -eu
echec=0
messages=$(desktop-file-validate "$1" 2>&1) || echec=1
[ -z "$messages" ] || { echo "$1 : $messages" >&2; echec=1; }
if command -v appstreamcli >/dev/null; then
    messages=$(appstreamcli validate --no-net --pedantic "$2" 2>&1) || echec=1
    if printf '%s\n' "$messages" | grep -q '^[EWIP]:'; then
        echo "$2 : $messages" >&2
        echec=1
    fi
fi
grep -q "<release version=\"$3\"" "$2" || { echo "$2 : pas de version $3" >&2; echec=1; }
exit $echec
