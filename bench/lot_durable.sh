#!/bin/sh
# Mesures de processus entiers de sonagrix-lot (farm-bench), dans un dossier sur disque (pas un
# tmpfs : la synchronisation y est gratuite) : --dossier sur 1000 enregistrements de 0,5 s face
# à « sox FICHIER -n stat » en parallèle (qui lit les mêmes fichiers et n'écrit rien) et au
# plancher de l'écriture durable des mêmes octets (cp -r du dossier de sortie puis un sync -f) ;
# la même chose avec --ecraser sur un dossier plein ; une exécution CSV seule et une avec --bmp,
# sur le plus gros fichier permis et sur un fichier de 0,5 s ; fichiers par seconde selon le
# nombre de travailleurs. Chaque rapport est mesuré dans un même appel (paires A B A B…).
# Usage : bench/lot_durable.sh DOSSIER_DE_CONSTRUCTION [DOSSIER_DE_TRAVAIL_SUR_DISQUE]
set -eu
construction=$(cd "$1" && pwd)
lot=$construction/sonagrix-lot
travail=${2:-$(mktemp -d "$(pwd)/mesure-lot.XXXXXX")}
mkdir -p "$travail"
cd "$travail"
type=$(stat -f -c %T .)
echo "dossier de travail : $travail ($type)"
[ "$type" != tmpfs ] || { echo "un tmpfs ne mesure pas la synchronisation : choisissez un disque" >&2; exit 2; }
coeurs=$(nproc)

# Le corpus : 1000 enregistrements stéréo, 16 bits, 44100 Hz, 0,5 s, tous différents.
if [ ! -f liste.txt ]; then
    mkdir -p corpus
    i=0
    while [ $i -lt 1000 ]; do
        sox -n -r 44100 -c 2 -b 16 "corpus/e$i.wav" synth 0.5 sine $((200 + i)) sine $((3000 - i)) 2>/dev/null
        i=$((i + 1))
    done
    find "$PWD/corpus" -name '*.wav' | sort > liste.txt
    # Le plus gros fichier permis (524288 trames stéréo) et un fichier de 0,5 s.
    sox -n -r 44100 -c 2 -b 16 gros.wav synth 524288s sine 440 sine 1250 2>/dev/null
    cp corpus/e0.wav court.wav
fi

echo "== --dossier, 1000 fichiers, face à sox en parallèle ($coeurs)"
farm-bench -n 5 --timeout 600 --vs "sh -c 'xargs -P$coeurs -I{} sox {} -n stat < liste.txt'" \
    -- sh -c "rm -rf sortie && exec '$lot' --dossier sortie --liste liste.txt"
echo "== --dossier face au plancher : cp -r des sorties puis sync -f"
"$lot" --dossier modele --liste liste.txt 2>/dev/null || true
farm-bench -n 5 --timeout 600 --vs "sh -c 'rm -rf copie && cp -r modele copie && sync -f copie'" \
    -- sh -c "rm -rf sortie && exec '$lot' --dossier sortie --liste liste.txt"
echo "== --ecraser sur un dossier plein, face à sox en parallèle puis au plancher"
farm-bench -n 5 --timeout 600 --vs "sh -c 'xargs -P$coeurs -I{} sox {} -n stat < liste.txt'" \
    -- "$lot" --ecraser --dossier modele --liste liste.txt
farm-bench -n 5 --timeout 600 --vs "sh -c 'rm -rf copie && cp -r modele copie && sync -f copie'" \
    -- "$lot" --ecraser --dossier modele --liste liste.txt
echo "== Fichiers par seconde selon le nombre de travailleurs"
for taches in 1 2 4 8 "$coeurs"; do
    echo "-- --taches $taches"
    farm-bench -n 3 --timeout 600 -- sh -c "rm -rf sortie && exec '$lot' --taches $taches --dossier sortie --liste liste.txt"
done
echo "== Une exécution CSV seule, puis --bmp, face à sox FICHIER -n stat"
for fichier in gros.wav court.wav; do
    echo "-- $fichier, CSV"
    farm-bench -n 10 --vs "sox $fichier -n stat" -- "$lot" --ecraser --csv sortie.csv "$fichier"
    echo "-- $fichier, BMP"
    farm-bench -n 10 --vs "sox $fichier -n stat" -- "$lot" --ecraser --bmp sortie.bmp "$fichier"
done
