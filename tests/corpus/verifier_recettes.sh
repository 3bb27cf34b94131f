#!/usr/bin/env bash
# Les recettes « Corpus plus grand qu'une machine » du README, jouées pour de vrai : le
# découpage en morceaux et le script de tableau de travaux Slurm tirés du README lui-même,
# sur une grappe Slurm d'un nœud montée ici (munged, slurmctld, slurmd, arrêtés à la fin quoi
# qu'il arrive), puis la commande GNU parallel du README en local. Le corpus tient deux
# signaux de même nom de base dans deux morceaux ; un morceau est annulé en cours (scancel)
# puis relancé avec --reprendre.
# Usage (root, Debian 12) : tests/corpus/verifier_recettes.sh DOSSIER_DE_CONSTRUCTION
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
construction=$(cd "${1:?dossier de construction}" && pwd)
readme=$racine/README.md
test -x "$construction/sonagrix-lot"

echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

manquants=()
for p in slurm-wlm munge parallel; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ "${#manquants[@]}" -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y "${manquants[@]}"
fi

travail=$(mktemp -d /tmp/sonagrix-recettes.XXXXXX)
etat=$(mktemp -d /var/spool/sonagrix-slurm.XXXXXX)
chmod 755 "$etat"
demons=() # dans l'ordre de lancement ; arrêtés dans l'ordre inverse
cle_creee=

arreter() {
  local code=$?
  set +e
  if [ -n "${SLURM_CONF:-}" ] && [ -e "$SLURM_CONF" ]; then
    timeout 20 scancel --user=root 2>/dev/null
  fi
  local i pid
  for ((i = ${#demons[@]} - 1; i >= 0; i--)); do
    pid=${demons[i]}
    kill "$pid" 2>/dev/null
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  # Aucun démon ni étape de travail laissé derrière.
  for pid in "${demons[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
      echo "ÉCHEC : le démon $pid tourne encore" >&2
      code=1
    fi
  done
  # Les étapes des travaux finissent d'elles-mêmes peu après slurmd.
  for _ in $(seq 100); do pgrep -x slurmstepd >/dev/null || break; sleep 0.1; done
  if pgrep -x slurmstepd >/dev/null; then
    echo "ÉCHEC : une étape slurmstepd tourne encore" >&2
    code=1
  fi
  [ -n "$cle_creee" ] && rm -f /etc/munge/munge.key
  rm -rf "$travail" "$etat"
  exit "$code"
}
trap arreter EXIT

# Premier bloc de code du README qui contient le motif.
bloc_readme() {
  awk -v motif="$1" '
    /^```/ { if (dedans) { if (index(texte, motif)) { printf "%s", texte; trouve = 1; exit }
                           dedans = 0 } else { dedans = 1; texte = "" } next }
    dedans { texte = texte $0 "\n" }
    END { exit trouve ? 0 : 1 }' "$readme"
}

# --- Corpus : WAVE mono 16 bits, bruit pseudo-aléatoire fixe par graine --------------------
corpus=$travail/corpus
mkdir -p "$corpus/signaux/a" "$corpus/signaux/m" "$corpus/signaux/z" "$corpus/ref"
ecrire_wav() { # TRAMES GRAINE SORTIE
  perl -e '
    my ($n, $graine, $sortie) = @ARGV;
    srand($graine);
    my $d = pack("s<*", map { int(rand(40000)) - 20000 } 1 .. $n);
    open(my $f, ">:raw", $sortie) or die "$sortie : $!";
    print $f "RIFF", pack("V", 36 + length $d), "WAVE",
      "fmt ", pack("VvvVVvv", 16, 1, 1, 8000, 16000, 2, 16), "data", pack("V", length $d), $d;
  ' "$@"
}
# Deux signaux différents de même nom de base, en tête et en fin de liste : deux morceaux.
ecrire_wav 700 1 "$corpus/signaux/a/double.wav"
ecrire_wav 900 2 "$corpus/signaux/z/double.wav"
for i in $(seq -w 1 78); do
  ecrire_wav $((100 + 10#$i * 61)) $((100 + 10#$i)) "$corpus/signaux/m/s$i.wav"
done
# La forme à un signal : la référence de chaque sortie.
for f in "$corpus"/signaux/*/*.wav; do
  d=$(basename "$(dirname "$f")")
  "$construction/sonagrix-lot" --csv "$corpus/ref/$d-$(basename "$f" .wav).csv" "$f"
done

# Le découpage du README, dans le dossier du corpus.
bloc_readme 'split -d -n l/8' | sed "s|/partage/corpus|$corpus|g" >"$travail/couper.sh"
grep -q 'split' "$travail/couper.sh" || echec "découpage introuvable dans le README"
(cd "$corpus" && bash -euo pipefail "$travail/couper.sh")
[ "$(cat "$corpus"/morceau.0* | wc -l)" -eq 80 ] || echec "les morceaux n'ont pas 80 lignes"
grep -q '/a/double.wav' "$corpus/morceau.00" || echec "a/double.wav hors du premier morceau"
grep -q '/z/double.wav' "$corpus/morceau.07" || echec "z/double.wav hors du dernier morceau"

# Sorties d'une exécution des 8 morceaux : chacune égale à la forme à un signal ; « double »
# égal à l'un des deux signaux, l'autre refusé par « existe déjà » dans le journal de son
# morceau. $1 : dossier des sorties ; $2 : motif des journaux (%a : numéro du morceau).
verifier_sorties() {
  local sorties=$1 motif=$2 f nom
  for f in "$corpus"/signaux/m/*.wav; do
    nom=$(basename "$f" .wav)
    cmp -s "$sorties/$nom.csv" "$corpus/ref/m-$nom.csv" || echec "$sorties/$nom.csv différent de la forme à un signal"
  done
  [ "$(ls "$sorties" | wc -l)" -eq 79 ] || echec "$(ls "$sorties" | wc -l) sorties au lieu de 79"
  local gagnant perdant
  if cmp -s "$sorties/double.csv" "$corpus/ref/a-double.csv"; then
    gagnant=00 perdant=07
  elif cmp -s "$sorties/double.csv" "$corpus/ref/z-double.csv"; then
    gagnant=07 perdant=00
  else
    echec "double.csv n'est ni l'un ni l'autre des deux signaux"
  fi
  local j_perdant=${motif//%a/${perdant#0}} j_gagnant=${motif//%a/${gagnant#0}}
  grep -q 'double.wav.*existe déjà' "$j_perdant" || echec "« existe déjà » absent de $j_perdant"
  tail -n 1 "$j_perdant" | grep -q 'refusés : 1 ;' || echec "refus non compté : $(tail -n 1 "$j_perdant")"
  tail -n 1 "$j_gagnant" | grep -q 'refusés : 0 ;' || echec "refus en trop : $(tail -n 1 "$j_gagnant")"
}

# --- Grappe Slurm d'un nœud --------------------------------------------------------------
if [ ! -e /etc/munge/munge.key ]; then
  mungekey --create
  cle_creee=1
fi
install -d -o munge -g munge -m 0755 /run/munge
setpriv --reuid=munge --regid=munge --clear-groups munged --foreground >"$etat/munged.log" 2>&1 &
demons+=($!)
for _ in $(seq 100); do [ -S /run/munge/munge.socket.2 ] && break; sleep 0.1; done
munge -n | unmunge >/dev/null || echec "munge ne répond pas"

noeud=$(hostname)
coeurs=$(nproc)
export SLURM_CONF=$etat/slurm.conf
cat >"$SLURM_CONF" <<EOF
ClusterName=sonagrix
SlurmctldHost=$noeud
AuthType=auth/munge
CredType=cred/munge
SlurmUser=root
SlurmdUser=root
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
MinJobAge=600
StateSaveLocation=$etat/ctld
SlurmdSpoolDir=$etat/d
SlurmctldPidFile=$etat/slurmctld.pid
SlurmdPidFile=$etat/slurmd.pid
SlurmctldLogFile=$etat/slurmctld.log
SlurmdLogFile=$etat/slurmd.log
NodeName=$noeud CPUs=$coeurs State=UNKNOWN
PartitionName=essai Nodes=ALL Default=YES MaxTime=INFINITE State=UP
EOF
mkdir -p "$etat/ctld" "$etat/d"
slurmctld -D -f "$SLURM_CONF" >"$etat/slurmctld.sortie" 2>&1 &
demons+=($!)
slurmd -D -f "$SLURM_CONF" >"$etat/slurmd.sortie" 2>&1 &
demons+=($!)
for _ in $(seq 120); do
  [ "$(sinfo -h -o %T 2>/dev/null)" = idle ] && break
  sleep 0.5
done
[ "$(sinfo -h -o %T)" = idle ] || { cat "$etat"/*.log >&2; echec "le nœud n'est pas libre : $(sinfo -h -o %T)"; }

# Le script du README, avec le chemin du corpus ; le nombre de cœurs par morceau est donné à
# sbatch : il ne peut dépasser ceux du nœud.
bloc_readme '#SBATCH' | sed "s|/partage/corpus|$corpus|g" >"$travail/sonagrix.sbatch"
grep -q '^#SBATCH --array=0-7' "$travail/sonagrix.sbatch" || echec "script Slurm introuvable dans le README"
par_morceau=$((coeurs >= 2 ? 2 : 1))
export PATH=$construction:$PATH

set +e
(cd "$corpus" && sbatch --wait --quiet --cpus-per-task="$par_morceau" "$travail/sonagrix.sbatch")
code=$?
set -e
# Le morceau qui refuse « double » sort avec le code 2 ; sbatch --wait rend le plus grand.
[ "$code" -eq 2 ] || { cat "$corpus"/sonagrix-*.log >&2; echec "sbatch --wait a rendu $code au lieu de 2"; }
verifier_sorties "$corpus/sorties" "$corpus/sonagrix-%a.log"
echo "Slurm : 8 morceaux, 79 sorties égales à la forme à un signal, « double » refusé une fois"

# --- GNU parallel, en local : la commande du README sans machines distantes --------------
mv "$corpus/sorties" "$travail/sorties-slurm"
bloc_readme '--joblog' | sed "s|/partage/corpus|$corpus|g" >"$travail/parallel.sh"
grep -q 'parallel -j1 -S ' "$travail/parallel.sh" || echec "commande parallel introuvable dans le README"
sed -i -e 's/ -S [^ ]*//' -e 's/parallel -j1/parallel -j2/' "$travail/parallel.sh"
# L'erreur standard de chaque morceau dans son journal, comme le --output de Slurm.
sed -i "s|--liste {}|--liste {} '2>{}.log'|" "$travail/parallel.sh"
set +e
(cd "$corpus" && bash "$travail/parallel.sh")
code=$?
set -e
[ "$code" -eq 1 ] || echec "parallel a rendu $code au lieu de 1 (un morceau refusé)"
verifier_sorties "$corpus/sorties" "$corpus/morceau.0%a.log"
# Journal des travaux : 8 lignes, code 2 pour le morceau qui refuse, 0 pour les autres.
awk -F'\t' 'NR > 1 { n++; codes[$7]++ } END { exit !(n == 8 && codes[2] == 1 && codes[0] == 7) }' \
  "$corpus/travaux.log" || { cat "$corpus/travaux.log" >&2; echec "journal des travaux inattendu"; }
echo "GNU parallel : 8 morceaux, codes de sortie dans travaux.log, mêmes sorties"
rm -rf "$corpus/sorties"
mv "$travail/sorties-slurm" "$corpus/sorties"

# --- Un morceau annulé en cours puis relancé avec --reprendre ----------------------------
mkdir -p "$corpus/signaux/grand"
ecrire_wav 512 3 "$travail/grand.wav"
"$construction/sonagrix-lot" --csv "$corpus/ref/grand.csv" "$travail/grand.wav"
perl -e 'for my $i (1 .. 2000) { link($ARGV[0], sprintf("%s/g%05d.wav", $ARGV[1], $i)) or die "$!" }' \
  "$travail/grand.wav" "$corpus/signaux/grand"
find "$corpus/signaux/grand" -name '*.wav' | sort >"$corpus/morceau.08"
travail_id=$(cd "$corpus" && sbatch --parsable --array=8 --cpus-per-task=1 "$travail/sonagrix.sbatch")
for _ in $(seq 600); do
  [ -n "$(find "$corpus/sorties" -name 'g*.csv' -print -quit)" ] && break
  sleep 0.05
done
scancel "${travail_id}_8"
for _ in $(seq 200); do
  [ -z "$(squeue -h -j "$travail_id" 2>/dev/null)" ] && break
  sleep 0.1
done
scontrol -o show job "$travail_id" | grep -q 'JobState=CANCELLED' || echec "le morceau 8 n'a pas été annulé : $(scontrol -o show job "$travail_id")"
faits=$(find "$corpus/sorties" -name 'g*.csv' | wc -l)
[ "$faits" -gt 0 ] && [ "$faits" -lt 2000 ] || echec "$faits sorties sur 2000 après l'annulation : pas au milieu"
# Ce qui est là est entier.
for f in "$corpus"/sorties/g*.csv; do
  cmp -s "$f" "$corpus/ref/grand.csv" || echec "$f incomplet après l'annulation"
done
# Les éléments à relancer et la relance : les commandes du README, sur ce travail.
bloc_readme 'ArrayTaskId' | sed -e "s/1234/$travail_id/g" \
  -e 's/^sbatch --array/sbatch --wait --quiet --cpus-per-task=1 --array/' >"$travail/relancer.sh"
grep -q '^sbatch .*--array="$echecs"' "$travail/relancer.sh" || echec "relance introuvable dans le README"
liste=$(bash -c "$(grep '^echecs=' "$travail/relancer.sh")"' && echo "$echecs"')
[ "$liste" = 8 ] || echec "éléments à relancer : « $liste » au lieu de 8"
cp "$travail/sonagrix.sbatch" "$corpus/sonagrix.sbatch"
(cd "$corpus" && bash -euo pipefail "$travail/relancer.sh") ||
  { cat "$corpus/sonagrix-8.log" >&2; echec "la reprise du morceau 8 a échoué"; }
[ "$(find "$corpus/sorties" -name 'g*.csv' | wc -l)" -eq 2000 ] || echec "reprise incomplète"
for f in "$corpus"/sorties/g*.csv; do
  cmp -s "$f" "$corpus/ref/grand.csv" || echec "$f différent après la reprise"
done
tail -n 1 "$corpus/sonagrix-8.log" | grep -q "déjà faits : $faits\.$" ||
  echec "reprise : $(tail -n 1 "$corpus/sonagrix-8.log")"
echo "Slurm : morceau annulé après $faits sorties sur 2000, relancé avec --reprendre, complet"
