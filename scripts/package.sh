#!/usr/bin/env bash
# Makes the Debian package of the program (dist/korva-conclusao_*.deb) from the build folder that
# scripts/build.sh fills; only the program and its pictures are brought up to date first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake --build "$build" --target conclusao
rm -f "$root"/dist/korva-conclusao_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$root"/dist/korva-conclusao_*.deb
