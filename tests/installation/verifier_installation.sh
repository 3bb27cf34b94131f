#!/bin/sh
# cmake --install dans un préfixe jetable : chaque fichier que le paquet doit porter y est,
# et les exécutables installés trouvent leurs données (aide, exemples) à leur place.
# Usage : verifier_installation.sh DOSSIER_DE_CONSTRUCTION
set -eu
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
cmake --install "$1" --prefix "$prefixe" >/dev/null
echec=0
for fichier in bin/sonagrix bin/sonagrix-lot \
    share/sonagrix/Sonag102.hlp share/sonagrix/exemples/Sonag102.hlp \
    share/sonagrix/exemples/son-pur-1000Hz.wav share/sonagrix/exemples/gamme-stereo.wav \
    share/applications/sonagrix.desktop share/metainfo/org.sonagrix.sonagrix.metainfo.xml \
    share/icons/hicolor/32x32/apps/sonagrix.png share/icons/hicolor/scalable/apps/sonagrix.svg \
    share/man/man1/sonagrix.1.gz share/man/man1/sonagrix-lot.1.gz \
    share/doc/sonagrix/copyright share/doc/sonagrix/changelog.gz; do
    [ -s "$prefixe/$fichier" ] || { echo "absent de l'installation : $fichier" >&2; echec=1; }
done
for page in sonagrix sonagrix-lot; do
    LC_ALL=C.UTF-8 man -l "$prefixe/share/man/man1/$page.1.gz" 2>/dev/null | grep '^NOM$' >/dev/null ||
        { echo "page installée illisible : $page" >&2; echec=1; }
done
# L'exécutable installé calcule sur un exemple installé, hors du dossier de construction.
travail=$prefixe/travail
mkdir "$travail"
(cd "$travail" && "$prefixe/bin/sonagrix-lot" --csv pur.csv "$prefixe/share/sonagrix/exemples/son-pur-1000Hz.wav") ||
    { echo "sonagrix-lot installé en échec" >&2; echec=1; }
[ -s "$travail/pur.csv" ] || { echo "pas de CSV écrit par sonagrix-lot installé" >&2; echec=1; }
# L'image demande le module de dessin, installé avec les bibliothèques : il y est trouvé.
(cd "$travail" && "$prefixe/bin/sonagrix-lot" --bmp pur.bmp "$prefixe/share/sonagrix/exemples/son-pur-1000Hz.wav") ||
    { echo "sonagrix-lot installé ne dessine pas d'image" >&2; echec=1; }
[ -s "$travail/pur.bmp" ] || { echo "pas d'image écrite par sonagrix-lot installé" >&2; echec=1; }
# Le sonagramme demande le module de calcul (FFTW), installé au même endroit.
(cd "$travail" && "$prefixe/bin/sonagrix-lot" --sonagramme-csv niveaux.csv "$prefixe/share/sonagrix/exemples/son-pur-1000Hz.wav") ||
    { echo "sonagrix-lot installé ne calcule pas de sonagramme" >&2; echec=1; }
[ -s "$travail/niveaux.csv" ] || { echo "pas de sonagramme écrit par sonagrix-lot installé" >&2; echec=1; }
exit $echec
