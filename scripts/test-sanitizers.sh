#!/usr/bin/env bash
# Builds the project with AddressSanitizer (leak detection on) and UndefinedBehaviorSanitizer into
# build-sanitizers/ (or $SANITIZER_BUILD_DIR) and runs the unit and scenario tests there. Any
# sanitizer report fails the run. Leak suppressions: tests/support/lsan.supp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SANITIZER_BUILD_DIR:-$root/build-sanitizers}
bash "$root/scripts/install-deps.sh"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

# The build runs instrumented programs too (the form picture), so the options hold from here on.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# -O1 keeps the instrumented build and its tests quick on a small machine.
source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compiler_cache_args[@]}" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DKORVA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
# The pooled scenario runs repeat the scenarios through PgBouncer, and the lost-link table repeats
# the same writes at every statement: the program's code is the same, so the plain build's run
# covers them (the other flaky-network tests run here). The screen reader's test runs the window
# on an X server with the accessibility bus, whose libraries keep what they allocate: the plain
# run covers it.
ctest --output-on-failure -j "$(nproc)" --timeout 900 -E '^pooled/|LostLinkTable|^app_window_reader_test$'
