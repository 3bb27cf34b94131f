#!/usr/bin/env bash
# Construit le fuzzeur du lecteur WAVE avec clang et le lance sur le corpus de départ
# (60 secondes par défaut). Sortie non nulle sur trouvaille ; l'entrée fautive est écrite
# dans <construction>/trouvailles/.
# Paquets : clang-14 et libclang-rt-14-dev, en plus de ceux de outils/installer-paquets.sh.
# Usage : fuzz/lancer.sh [dossier de construction] ; SONAGRIX_DUREE_FUZZ=secondes.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build-fuzz}"
duree="${SONAGRIX_DUREE_FUZZ:-60}"

export CC=clang-14 CXX=clang++-14
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONAGRIX_FUZZ=ON -DBUILD_TESTING=OFF -DSONAGRIX_BENCH=OFF
cmake --build "$construction" --target lecteur_wave_fuzz
fuzzeur="$construction/fuzz/lecteur_wave_fuzz"

# Les trouvailles déjà corrigées d'abord : chacune doit passer.
"$fuzzeur" "$racine"/fuzz/regressions/*

# Les nouvelles entrées vont dans un corpus de travail ; fuzz/corpus reste tel quel.
travail="$construction/corpus-travail"
rm -rf "$travail" "$construction/trouvailles"
mkdir -p "$travail" "$construction/trouvailles"
"$fuzzeur" -max_total_time="$duree" -timeout=25 -max_len=4096 -use_value_profile=1 \
  -dict="$racine/fuzz/wave.dict" -artifact_prefix="$construction/trouvailles/" \
  -print_final_stats=1 "$travail" "$racine/fuzz/corpus"
