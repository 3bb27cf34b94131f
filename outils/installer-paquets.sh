#!/usr/bin/env bash
# Installe ce qui manque pour construire, lancer, tester et empaqueter Sonagrix sur
# Debian 12, et génère la locale française dont se servent les tests des réglages régionaux.
set -euo pipefail
paquets=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  qt6-multimedia-dev libpulse-dev libsamplerate0-dev pulseaudio pulseaudio-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-liberation2 fonts-dejavu-core locales
  man-db groff-base desktop-file-utils appstream
  dpkg-dev file clang-format gdb libc-l10n
  sox libfftw3-dev zlib1g-dev
)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
sudo_si_besoin() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if [ "${#manquants[@]}" -gt 0 ]; then
  sudo_si_besoin apt-get update
  sudo_si_besoin env DEBIAN_FRONTEND=noninteractive apt-get install -y "${manquants[@]}"
fi
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  sudo_si_besoin sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
  sudo_si_besoin locale-gen
fi
