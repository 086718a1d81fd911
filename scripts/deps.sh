#!/usr/bin/env bash
# Installs the Debian packages Tessaro needs to build, play and test. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-svg-dev libgl-dev libpulse-dev libsndfile1-dev libxcb1-dev
    qt6-image-formats-plugins zlib1g-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libfluidsynth-dev timgm6mb-soundfont
    librsvg2-bin
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-comic-neue
    fonttools libbenchmark-dev clang-format
    xvfb xauth xdotool openbox x11-utils imagemagick procps
    pulseaudio pulseaudio-utils sox
    clang libclang-rt-14-dev
    desktop-file-utils appstream lintian
    weston qt6-wayland
    dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-xlib
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
