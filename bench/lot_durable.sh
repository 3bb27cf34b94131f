#!/bin/sh
# Mesures de processus entiers de sonagrix-lot, dans un dossier sur disque (pas un tmpfs : la
# synchronisation y est gratuite), avec les seuls outils du système : --dossier sur 1000
# enregistrements de 0,5 s face à « sox FICHIER -n stat » en parallèle (qui lit les mêmes
# fichiers et n'écrit rien) et au plancher de l'écriture durable des mêmes octets (cp -r du
# dossier de sortie puis un sync -f) ; la même chose avec --ecraser sur un dossier plein ; une
# exécution CSV seule et une avec --bmp, sur le plus gros fichier permis et sur un fichier de
# 0,5 s ; fichiers par seconde selon le nombre de travailleurs. Chaque rapport est pris paire
# par paire dans un même appel (A B A B…), dont on donne la médiane.
# L'ancienne sortie d'une mesure est mise de côté par un mv (un renommage) dans la commande
# mesurée, puis effacée hors mesure : rm -rf de 1000 sorties prend à lui seul 0,4 à 0,5 s sur
# un disque monté avec discard, ce qui n'est le travail d'aucune des deux commandes comparées.
# Usage : bench/lot_durable.sh DOSSIER_DE_CONSTRUCTION [DOSSIER_DE_TRAVAIL_SUR_DISQUE]
# (sur une machine partagée : sous un verrou exclusif qui arrête les constructions.)
set -eu
construction=$(cd "$1" && pwd)
lot=$construction/sonagrix-lot
plancher=$construction/bench/plancher_csv_seul
travail=${2:-$(mktemp -d "$(pwd)/mesure-lot.XXXXXX")}
mkdir -p "$travail"
cd "$travail"
type=$(stat -f -c %T .)
echo "dossier de travail : $travail ($type) ; $(uptime)"
[ "$type" != tmpfs ] || { echo "un tmpfs ne mesure pas la synchronisation : choisissez un disque" >&2; exit 2; }
coeurs=$(nproc)

# Temps écoulé (ns) et temps de processeur (s) d'une commande de shell, sorties jetées.
# Un code non nul est dit sur la sortie d'erreur.
mesurer() {
    debut=$(date +%s%N)
    statut=0
    /usr/bin/time -f '%U %S' -o "$travail/.temps" sh -c "$1" >/dev/null 2>&1 || statut=$?
    fin=$(date +%s%N)
    [ "$statut" -eq 0 ] || echo "code $statut : $1" >&2
    echo "$((fin - debut)) $(tail -n 1 "$travail/.temps" | awk '{ print $1 + $2 }')"
}

# paires N A B : A et B tour à tour, N fois chacun après un tour d'échauffement ; médianes
# (min, max) du temps écoulé de A, de B, et du rapport A/B pris paire par paire.
paires() {
    mesurer "$2" >/dev/null
    mesurer "$3" >/dev/null
    i=0
    while [ "$i" -lt "$1" ]; do
        echo "$(mesurer "$2") $(mesurer "$3")"
        i=$((i + 1))
    done | awk '
        function trier(t, n,   i, j, v) {
            for (i = 2; i <= n; i++) { v = t[i]; for (j = i - 1; j > 0 && t[j] > v; j--) t[j + 1] = t[j]; t[j + 1] = v }
        }
        function dire(nom, t, n) {
            trier(t, n)
            printf "%-10s médiane %.3f  (min %.3f, max %.3f)\n", nom, t[int((n + 1) / 2)], t[1], t[n]
        }
        { n++; a[n] = $1 / 1e9; ca[n] = $2; b[n] = $3 / 1e9; cb[n] = $4; r[n] = $1 / $3 }
        END { dire("A s", a, n); dire("A cpu s", ca, n); dire("B s", b, n); dire("B cpu s", cb, n); dire("A/B", r, n) }'
}

# Met la sortie de côté (mv), sans l'effacer dans la mesure ; vider efface hors mesure.
de_cote() {
    echo "[ ! -e $1 ] || mv $1 poubelle/\$(date +%s%N)"
}
vider() {
    rm -rf poubelle
    mkdir poubelle
    sync
}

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
sox_parallele="xargs -P$coeurs -I{} sox {} -n stat < liste.txt"
dossier="exec '$lot' --dossier sortie --liste liste.txt"
vider
[ -d modele ] || "$lot" --dossier modele --liste liste.txt 2>/dev/null || true

echo "== --dossier, 1000 fichiers, dossier neuf (A) face à sox en parallèle ($coeurs) (B)"
paires 7 "$(de_cote sortie); $dossier" "$sox_parallele"
vider
echo "== --dossier, dossier neuf (A) face au plancher : cp -r des sorties puis sync -f (B)"
paires 7 "$(de_cote sortie); $dossier" "$(de_cote copie); cp -r modele copie && sync -f copie"
vider
echo "== --ecraser sur un dossier plein (A) face à sox en parallèle (B), puis au plancher :"
echo "   cp par-dessus une copie pleine puis sync -f (B)"
paires 7 "exec '$lot' --ecraser --dossier modele --liste liste.txt" "$sox_parallele"
[ -d plein ] || cp -r modele plein
sync
paires 7 "exec '$lot' --ecraser --dossier modele --liste liste.txt" "cp -r modele/. plein && sync -f plein"
echo "== Fichiers par seconde selon le nombre de travailleurs (A), dossier neuf"
for taches in 1 2 4 8 "$coeurs"; do
    echo "-- --taches $taches"
    paires 3 "$(de_cote sortie); exec '$lot' --taches $taches --dossier sortie --liste liste.txt" "true" |
        awk -v n="$(wc -l < liste.txt)" '/^A s / { printf "%s  soit %.0f fichiers/s\n", $0, n / $4 }'
    vider
done
echo "== Une exécution CSV seule, puis --bmp (A), face à sox FICHIER -n stat (B)"
echo "   et les planchers d'une exécution CSV seule : le démarrage seul (--version), l'écriture"
echo "   durable des mêmes octets sur place (dd conv=fsync) et leur remplacement sûr"
# Chaque mesure passe par sh -c et /usr/bin/time : quelques millisecondes de plus des deux
# côtés, qui rapprochent de 1 les rapports des exécutions courtes. Le vide les chiffre.
echo "-- le vide : sh -c 'exec true' sous /usr/bin/time (à retrancher de chaque temps ci-dessous)"
paires 10 "exec true" "exec true" | grep '^A s '
echo "-- démarrage seul : sonagrix-lot --version (A) face à sox court.wav -n stat (B)"
paires 10 "exec '$lot' --version" "sox court.wav -n stat"
for fichier in gros.wav court.wav; do
    echo "-- $fichier, CSV"
    paires 10 "exec '$lot' --ecraser --csv sortie.csv $fichier" "sox $fichier -n stat"
    "$lot" --ecraser --csv "modele-$fichier.csv" "$fichier"
    echo "-- $fichier, dd conv=fsync du même CSV (A) face à sox (B), puis CSV seul (A) face à lui (B)"
    paires 10 "exec dd if=modele-$fichier.csv of=plancher.csv conv=fsync status=none" "sox $fichier -n stat"
    paires 10 "exec '$lot' --ecraser --csv sortie.csv $fichier" \
        "exec dd if=modele-$fichier.csv of=plancher.csv conv=fsync status=none"
    echo "-- $fichier, plancher du remplacement sûr : lire le signal, écrire le même CSV sans nom,"
    echo "   fsync, lien, renommage (A) face à sox (B), puis CSV seul (A) face à lui (B)"
    paires 10 "exec '$plancher' $fichier modele-$fichier.csv plancher.csv" "sox $fichier -n stat"
    paires 10 "exec '$lot' --ecraser --csv sortie.csv $fichier" \
        "exec '$plancher' $fichier modele-$fichier.csv plancher.csv"
    echo "-- $fichier, BMP"
    paires 10 "exec '$lot' --ecraser --bmp sortie.bmp $fichier" "sox $fichier -n stat"
done
