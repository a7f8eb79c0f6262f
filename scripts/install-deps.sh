#!/usr/bin/env bash
# Installs what the project needs on a fresh Debian machine; does nothing when all is present.
# With --demo, only what building and running the program needs (scripts/demo.sh).
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config ccache
    libpq-dev postgresql
    qt6-base-dev libgl-dev
    fonts-liberation xvfb xauth
    qt6-translations-l10n
)
if [ "${1:-}" != --demo ]; then
    packages+=(
        pgbouncer
        libgtest-dev googletest libbenchmark-dev
        poppler-utils
        clang-format
        # the fuzz targets (clang, libFuzzer) and symbolised sanitizer reports
        clang libclang-rt-dev llvm
        # the focus as a screen reader hears it: a session bus and the accessibility bus
        dbus-daemon at-spi2-core python3-pyatspi
    )
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" = 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
