#!/usr/bin/env bash
# The test names CTest lists must stay the same from run to run and be readable, so that runs can
# be compared and a test picked by name (-R): letters, digits and _ . / - only, and a
# parameterised case named by its suite's name generator rather than by its index.
# Usage: check-test-names.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build}}
names=$(cd "$build" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')
bad=$(LC_ALL=C grep -e '[^A-Za-z0-9_./-]' -e '/[0-9][0-9]*$' <<<"$names" || true)
if [ -n "$bad" ]; then
    echo "test names that are unreadable or may change from run to run:" >&2
    LC_ALL=C cat -v <<<"$bad" >&2
    echo "give the parameterised suite a name generator (tests/support/CaseNames.h)" >&2
    exit 1
fi
