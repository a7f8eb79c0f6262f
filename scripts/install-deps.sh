#!/usr/bin/env bash
# Installs what the project needs on a fresh Debian machine; does nothing when all is present.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config ccache
    libpq-dev postgresql pgbouncer
    qt6-base-dev libgl-dev
    libgtest-dev googletest libbenchmark-dev
    fonts-liberation xvfb xauth poppler-utils
    clang-format
    qt6-translations-l10n
    # the fuzz targets (clang, libFuzzer) and symbolised sanitizer reports
    clang libclang-rt-dev llvm
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" = 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
