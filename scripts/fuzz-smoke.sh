#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (or $FUZZ_BUILD_DIR) and runs each for a
# short while ($FUZZ_SECONDS, 5 by default) from its kept corpus in fuzz/corpus/. New inputs go to
# a scratch folder, so the kept corpus stays as committed. A crash, a sanitizer report or a broken
# property fails the run and leaves the input in build-fuzz/crashes/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-5}
bash "$root/scripts/install-deps.sh"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compiler_cache_args[@]}" \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DKORVA_FUZZ=ON -DBUILD_TESTING=OFF -DKORVA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p "$build/crashes"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for fuzzer in "$build"/fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus=$root/fuzz/corpus/$name
    [ -d "$corpus" ] || { echo "no kept corpus for $name in $corpus" >&2; exit 1; }
    echo "== $name (${seconds}s)"
    mkdir -p "$scratch/$name"
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/crashes/$name-" "$scratch/$name" "$corpus" 2>"$scratch/$name.log" ||
        { cat "$scratch/$name.log" >&2; exit 1; }
    tail -n 1 "$scratch/$name.log"
done
